// Counting, paying and moving on.
#include "game/screens/ui_complete.h"

#include <fmt/core.h>

#include "core/events/game_controller_events.h"
#include "economy/counters/currency_ui_panel_simple.h"
#include "economy/currency/currency.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ad_rewards/lucky_wheel_manager.h"
#include "game/flow/current_level.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_data.h"
#include "game/flow/level_payout.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/effects/floating/floating_cloud.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/ui/ui_controller.h"
#include "services/ads/ads_manager.h"

namespace Varnholt {
namespace {

// Runs the page after a finished level: it counts the reward up, reveals the next button, and pays
// once the flying coins have landed. PlayShowAnimation stores the reward in currentReward, and the
// later steps work from that, so it must run before a button is pressed. Both buttons end in
// OnNextLevelButtonClicked, the extra one by way of a rewarded video and a second count up to the
// multiplied amount. The next scene loads only after the payout.
constexpr float kFadeTime = 0.3f;
constexpr float kCountTime = 0.6f;
constexpr float kCounterPopScale = 1.1f;
constexpr float kCounterPopTime = 0.5f;
constexpr int kFlyingCoins = 10;
// Stands in for the wheel's pick on a page without a wheel: a reward of 50 then pays 100.
constexpr int kMultiplierWithoutWheel = 2;

// Clears alpha and input besides switching the object off, so that a later reveal starts invisible
// and can't be pressed until its fade is done.
void Conceal(CanvasGroup& group) {
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.Object().SetActive(false);
}

}  // namespace

void UIComplete::Init() {
    NotchSaveArea::RegisterRectTransform(*safeAreaRectTransform);
    coinsPanelScalable = UIScaleAnimation(*coinsPanelUI);
    nextLevelCanvasGroup = nextLevelButton->Object().GetOrAddComponent<CanvasGroup>();
    extraRewardCanvasGroup = extraRewardButton->Object().GetOrAddComponent<CanvasGroup>();
    // The wheel is optional, and without it this group stays empty, which HideChoices checks for.
    if (LuckyWheel) luckyWheelCanvasGroup = LuckyWheel->Object().GetOrAddComponent<CanvasGroup>();
    nextLevelButton->onClick.Add(this, [this] { OnNextLevelButtonClicked(1); });
    extraRewardButton->onClick.Add(this, &UIComplete::OnExtraRewardButtonClicked);
    HideChoices();
}

void UIComplete::PlayShowAnimation() {
    UIPage::PlayShowAnimation();
    // The session is on the next level already.
    LevelText->SetText(fmt::format("Level {}", GetCurrentLevelAbstract::Instance()->GetLevel() - 1));
    HideChoices();

    // Copied once for the whole page, so the label, the second count and the payout agree on one
    // amount.
    currentReward = GameData::Data()->defaultReward;
    coinsPanelUI->Init(currentReward.currencyType);
    rewardCurrencyIconImage->SetSprite(currentReward.Currency().icon);
    rewardAmountText->SetText(currentReward.FormattedPrice());

    // Hidden first, so that the Show below has something to bring in even when the counter was
    // visible before.
    coinsPanelScalable.Hide(kCounterPopScale, kCounterPopTime, 0, true);
    backgroundFade.Show(kFadeTime);
    coinsPanelScalable.Show(kCounterPopScale, kCounterPopTime);
    // The next button waits for the count, so the player sees the full amount before moving on.
    CountUp(0, currentReward.amount, [this] { RevealNextButton(); });
    UIController::OnPageOpened(this);
}

void UIComplete::PlayHideAnimation() {
    UIPage::PlayHideAnimation();
    UIController::OnPageClosed(this);
}

void UIComplete::OnNextLevelButtonClicked(int multiplier) {
    AudioController::PlayButtonSound();
    LockButtons();
    const CurrencyAmount payout{currentReward.currencyType, currentReward.amount * multiplier};
    // Listeners get the multiplied amount, and get it before the coins are paid, since PayCoins
    // waits for the flight.
    GameControllerEvents::OnLevelComplete.Dispatch(payout.amount, 1);

    // Holds the payout by value and nothing of the page, so it doesn't depend on the page while
    // the coins fly. Paying comes before loading, so the new scene starts with the coins in the
    // balance.
    const auto onCoinsArrived = [payout] {
        LevelPayout::PayCoins(payout);
        GameController::LoadGameGameScene();
    };
    FloatingCloud::SpawnCurrency(EnumName(payout.currencyType), rewardAmountText->Object(),
                                 coinsPanelUI->Image()->Object(), kFlyingCoins, "", onCoinsArrived);
}

void UIComplete::OnExtraRewardButtonClicked() {
    AudioController::PlayButtonSound();
    LockButtons();
    // The answer may come after the page is gone, so the reference is checked before it is used.
    const auto onAnswered = [self = Ref(this)](bool isRewarded) {
        if (self) self->OnExtraRewardAnswered(isRewarded);
    };
    AdsManager::ShowRewardBasedVideo(onAnswered, "level_complete_rewarded_ads");
    Conceal(*extraRewardCanvasGroup);
}

void UIComplete::HideChoices() {
    if (luckyWheelCanvasGroup) Conceal(*luckyWheelCanvasGroup);
    Conceal(*extraRewardCanvasGroup);
    Conceal(*nextLevelCanvasGroup);
}

// Both buttons are locked by a press on either, since a second press during the video or the
// flight would start another payout.
void UIComplete::LockButtons() {
    nextLevelButton->SetInteractable(false);
    extraRewardButton->SetInteractable(false);
}

void UIComplete::CountUp(int from, int to, SimpleCallback onCounted) {
    // Rounds to whole numbers, as the count passes through fractions on its way.
    const auto show = [this](float value) { rewardAmountText->SetText(fmt::format("{:.0f}", value)); };
    Tween::DoFloat(static_cast<float>(from), static_cast<float>(to), kCountTime, show)
        ->SetOwner(this)
        ->OnComplete(std::move(onCounted));
}

void UIComplete::RevealNextButton() {
    nextLevelCanvasGroup->Object().SetActive(true);
    // Input is allowed only when the fade ends, so a tap on a half-visible button does nothing.
    UITweenCases::DOFade(*nextLevelCanvasGroup, 1, {kFadeTime, kFadeTime})->OnComplete(this, [this] {
        nextLevelCanvasGroup->SetInteractable(true);
    });
}

void UIComplete::OnExtraRewardAnswered(bool isRewarded) {
    // Without the reward the player still moves on, with the plain amount; the buttons are locked
    // by now, so stopping here would leave no way forward.
    if (!isRewarded) return OnNextLevelButtonClicked(1);
    // A wheel that was never stopped has picked nothing, which must not wipe out the reward.
    const int multiplier = LuckyWheel ? std::max(LuckyWheel->InitialReward(), 1) : kMultiplierWithoutWheel;
    // Starts from the amount already on the label: 50 with a multiplier of 3 counts from 50 to
    // 150, and only then are the 150 sent flying.
    CountUp(currentReward.amount, currentReward.amount * multiplier,
            [this, multiplier] { OnNextLevelButtonClicked(multiplier); });
}

}  // namespace Varnholt
