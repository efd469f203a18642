/*
 * Builds the daily reward panel: a progress bar with the final prize, a tile for each day, the
 * claim buttons and, if the settings ask for it, a row of debug buttons. The parts are spread over
 * three components on the panel: the view gets buttons and texts, the controller gets the progress
 * bar, final prize, doubler and home tile, and DailyRewards gets its values from the settings. The
 * day tiles recolour themselves whenever their RewardUIController reports a refresh.
 */
#include "scenes/offers/daily_panel.h"

#include "core/views/progress_bar_view.h"
#include "economy/claim/double_reward.h"
#include "economy/daily/daily_rewards.h"
#include "economy/daily/reward_ui_controller.h"
#include "economy/daily/ui_daily_reward_controller.h"
#include "engine/app/settings.h"
#include "engine/ui/canvas_group.h"
#include "scenes/menu/home_screen.h"
#include "scenes/panels/panel_frame.h"

namespace Varnholt {
namespace {

using namespace kit;
using DayState = RewardUIController::DailyRewardState;

constexpr Vec2 kCardSize{960, 1600};
constexpr int kColumns = 3;
constexpr float kGap = 22;
constexpr Vec2 kDaySize{274, 264};
// 3 * (274 + 22) - 22 = 866, which leaves 47 on each side of the card.
constexpr float kLadderWidth = kColumns * (kDaySize.x + kGap) - kGap;
constexpr float kFirstRowY = -516;
constexpr int kSlotsOfLastDay = 4;
constexpr int kSlotsOfOtherDays = 2;
constexpr float kClaimedAlpha = 0.4f;

Ref<LuckyLadderRewardIcon> BuildPrize(SceneObject& parent, const Place& place) {
    SceneObject& slot = Node(parent, "Prize", place);
    const auto prize = slot.AddComponent<LuckyLadderRewardIcon>();
    // The icon is a square no wider than the slot and at most 116, hung from the slot's top edge.
    const float side = std::min(place.size.x, 116.f);
    prize->itemIcons = Picture(slot, {}, Top({0, -side / 2}, Vec2(side)));
    prize->itemQtyTexts = Text(slot, {}, Bottom({0, 24}, {place.size.x, 52}), kCaptionSize, kInk);
    return prize;
}

// The last day has a line to itself.
Place PlaceOfDay(int index, bool isLast) {
    const Vec2 cell(isLast ? 0 : index % kColumns - 1, -index / kColumns);
    return Top(Vec2(0, kFirstRowY) + cell * (kDaySize + kGap), {isLast ? kLadderWidth : kDaySize.x, kDaySize.y});
}

void BuildDay(SceneObject& card, int index) {
    const bool isLast = index == UIDailyRewardController::kDays - 1;
    SceneObject& tile = Well(card, PlaceOfDay(index, isLast));
    const auto day = tile.AddComponent<RewardUIController>();
    day->TextDay = Text(tile, {}, Top({0, -42}, {140, 56}), kCaptionSize, kSoftInk);

    SceneObject& prizes = Row(tile, "Prizes", Fill(0, 76, 0, 16), isLast ? 40 : 4);
    // Two slots of 124 with a gap of 4 take 252 of a tile's 274; the last day's four, 40 apart,
    // take 616 of 866.
    for (int slot = 0; slot < (isLast ? kSlotsOfLastDay : kSlotsOfOtherDays); ++slot) {
        day->LuckyLadderRewardIconList.push_back(BuildPrize(prizes, Sized({124, 168})));
    }

    Picture(tile, "icons/lock", TopRight({-40, -42}, {44, 44}), kSoftInk)->Object().SetName("Lock");
    // Built after the lock and large enough to cover it, so a shown check mark hides the lock
    // without switching it off.
    day->CheckMarkImage = Shape(tile, "Check", TopRight({-34, -34}, {68, 68}), kGo);
    Picture(day->CheckMarkImage->Object(), "icons/check", Fill(10));
    day->CheckMarkImage->Object().SetActive(false);

    // The fade group sits on the row of prizes, so a claimed day dims its prizes while the day's
    // name and the check mark stay at full strength. A day that is neither due nor claimed gets
    // the plain colours and full alpha.
    day->OnRefreshed.Add(day, [day, fade = prizes.AddComponent<CanvasGroup>()](DayState state) {
        const bool isDue = state == DayState::UNCLAIMED_AVAILABLE;
        day->GetComponent<Image>()->SetColor(isDue ? Lerp(kGold, kCard, 0.3f) : kWell);
        day->TextDay->SetColor(isDue ? kInk : kSoftInk);
        fade->SetAlpha(state == DayState::CLAIMED ? kClaimedAlpha : 1);
    });
}

// The week's bar, which leads to the final bonus.
void BuildProgress(SceneObject& card, UIDailyRewardController& controller) {
    // The bar is 702 wide and runs from x -433 to 269. The final prize begins at 291, one gap of
    // 22 further on.
    const auto fill = ProgressBar(card, Top({-82, -296}, {kLadderWidth - 164, 56}), kGo, kWell);
    fill->SetFillAmount(0);
    controller.ProgressBarView = fill->Object().AddComponent<ProgressBarView>();
    controller.ProgressBarView->m_Slider = fill;
    Text(card, "Claim all seven for a bonus", Top({-72, -228}, {kLadderWidth - 164, 56}), kCaptionSize, kSoftInk)
        ->SetAlignment(TextAlignment::Left);
    controller.FinalReward = BuildPrize(card, Top({kLadderWidth / 2 - 72, -280}, {140, 168}));
}

// Both claim buttons share one place and start switched off, so the socket shows at first. The
// socket is 8 smaller each way, so that no rim of it peeks out around a button.
void BuildClaimArea(SceneObject& card, UIDailyRewardView& view, UIDailyRewardController& controller) {
    view.TextTimeDue = Text(card, "Waiting for the date", Bottom({0, 296}, {kLadderWidth, 64}), 40, kInk);

    // Seen while there is no button over it.
    const Place place = Bottom({0, 150}, kButtonSize);
    SceneObject& socket = Shape(card, "Socket", Bottom({0, 150}, kButtonSize - 8.f), kWell, 46)->Object();
    Picture(socket, "icons/clock", Sized({88, 88}), kSoftInk);

    view.ButtonClaim = TextButton(card, "DailyClaim", "Claim", place);
    view.ButtonClaim->Object().SetActive(false);
    SceneObject& doubler = PictureButton(card, "DailyDouble", "icons/video", "Claim 2x", place, kGold).Object();
    controller.DoubleRewardRef = doubler.AddComponent<DoubleReward>();
    doubler.SetActive(false);
}

void BuildDebugPanel(SceneObject& panel, UIDailyRewardView& view) {
    // Four buttons of 220 with three gaps of 22 take 946 of the 960.
    SceneObject& row = Row(panel, "Debug", Top({0, -80}, {kCardSize.x, 110}), kGap);
    const auto button = [&row](std::string name, std::string_view text) {
        return TextButton(row, std::move(name), text, Sized({220, 110}), kLilac);
    };
    view.panelDebug = row;
    view.buttonAdvanceDay = button("DailyAdvanceDay", "+1 day");
    view.buttonAdvanceHour = button("DailyAdvanceHour", "+1 hour");
    view.buttonReset = button("DailyReset", "Reset");
    view.buttonReloadScene = button("DailyReload", "Reload");
}

}  // namespace

void BuildDailyPanel(SceneObject& panels, SceneObject& tiles) {
    const PanelFrame frame = BuildPanelFrame(panels, Panel::REWARDED_SCREEN, "Daily reward", kCardSize);
    const auto view = frame.object->AddComponent<UIDailyRewardView>();
    view->ButtonClose = frame.closeButton;
    const auto controller = frame.AddController<UIDailyRewardController>();
    controller->MainMenuButton = BuildHomeTile(tiles, "Daily", "icons/gift", "Daily");

    BuildProgress(*frame.card, *controller);
    for (int index = 0; index < UIDailyRewardController::kDays; ++index) BuildDay(*frame.card, index);
    BuildClaimArea(*frame.card, *view, *controller);
    // Read before the test below, which decides whether the debug buttons exist at all.
    Settings::ReadInto("dailyRewards.isDebug", controller->isDebug);
    if (controller->isDebug) BuildDebugPanel(*frame.object, *view);

    const auto ladder = frame.object->AddComponent<DailyRewards>();
    Settings::ReadInto("dailyRewards", *ladder);
    // Set after the settings are read, so that no value from there can override it.
    ladder->isSingleton = false;  // it would take the whole menu along into the next scene
}

}  // namespace Varnholt
