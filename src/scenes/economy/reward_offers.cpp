/*
 * Builds the parts that an offer shows: a button with a coin price, and a row of cells for the
 * rewards in a holder's set. The concrete type of each reward picks a view, whose builder adds one
 * or more cells to the row and keeps references to their labels and, where the view needs them,
 * their pictures. The labels start empty, and the views hold what is needed to fill them. The
 * holder must have its reward set before the row is built, because the set decides which cells
 * exist.
 */
#include "scenes/economy/reward_offers.h"

#include "economy/currency/currency_reward.h"
#include "economy/currency/currency_reward_view.h"
#include "economy/lives/lives_reward_views.h"
#include "economy/lives/lives_rewards.h"
#include "engine/app/settings.h"
#include "engine/ui/canvas_group.h"
#include "game/powerups/pu_reward.h"
#include "game/powerups/pu_reward_view.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr Vec2 kCellSize{170, 190};

std::shared_ptr<RewardView> BuildCoinsView(SceneObject& row) {
    const RewardCell cell = BuildRewardCell(row, "coin");
    const auto view = std::make_shared<CurrencyRewardView>();
    view->currencies.push_back({.currencyImage = cell.picture, .amountText = cell.label, .textFormating = {}});
    return view;
}

std::shared_ptr<RewardView> BuildLivesView(SceneObject& row) {
    const auto view = std::make_shared<LivesRewardView>();
    view->amountText = BuildRewardCell(row, "heart").label;
    return view;
}

std::shared_ptr<RewardView> BuildMaxLivesView(SceneObject& row) {
    const auto view = std::make_shared<LivesMaxLivesRewardView>();
    view->maxLivesText = BuildRewardCell(row, "heart").label;
    view->textFormat = "Max {0}";
    return view;
}

std::shared_ptr<RewardView> BuildInfiniteLivesView(SceneObject& row, const LivesInfiniteModeReward& reward) {
    const auto view = std::make_shared<LivesInfiniteModeRewardView>();
    view->durationText = BuildRewardCell(row, "heart_infinite").label;
    // Exactly 60 minutes keeps the minutes format; the hours format is taken from 61 on.
    view->durationFormat = reward.durationInMinutes > 60 ? "{hh} hr" : "{mm} min";
    return view;
}

// The art comes straight from the settings, since an offer may wake before the scene's power-ups are registered.
std::shared_ptr<RewardView> BuildPowerUpsView(SceneObject& row, const PUReward& reward) {
    const auto view = std::make_shared<PURewardView>();
    // One view serves the whole reward, however many kinds of power-up it has: three entries make
    // three cells in the row but a single view.
    for (const PUReward::PUData& entry : reward.powerUps) {
        const auto art = Settings::Read<std::string>("powerUps." + EnumName(entry.powerUpType) + ".icon");
        const RewardCell cell = BuildRewardCell(row, art);
        view->powerUpViews.push_back({entry.powerUpType, cell.picture, cell.label});
    }
    return view;
}

// The first cast that fits wins. A null reward fails every cast, so it ends as nullptr, just like
// a kind that has no view here.
std::shared_ptr<RewardView> BuildView(SceneObject& row, const Core::Reward* reward) {
    if (dynamic_cast<const CurrencyReward*>(reward)) return BuildCoinsView(row);
    if (dynamic_cast<const LivesReward*>(reward)) return BuildLivesView(row);
    if (dynamic_cast<const LivesMaxLivesReward*>(reward)) return BuildMaxLivesView(row);
    if (const auto* powerUps = dynamic_cast<const PUReward*>(reward)) return BuildPowerUpsView(row, *powerUps);
    const auto* infinite = dynamic_cast<const LivesInfiniteModeReward*>(reward);
    return infinite ? BuildInfiniteLivesView(row, *infinite) : nullptr;
}

}  // namespace

Ref<UICurrencyButton> BuildCoinPriceButton(SceneObject& parent, std::string name, const Place& place) {
    const ButtonParts parts = PictureButton(parent, std::move(name), "coin", {}, place);
    const auto button = parts.Object().AddComponent<UICurrencyButton>();
    // The colours are the same, because a control that is switched off greys itself, lip and all.
    button->disableMode = UICurrencyButton::DisableMode::Color;
    button->activeButtonColor = kGo;
    button->disabledButtonColor = kGo;
    button->button = parts;
    button->buttonImage = parts.shape.face;
    button->buttonText = parts.label;
    button->currencyImage = parts.icon;
    // The group goes on the label's parent and not on the label, so that its alpha covers
    // everything under that parent.
    button->textAndIconCanvasGroup = parts.label->Object().Parent()->AddComponent<CanvasGroup>();
    return button;
}

SceneObject& BuildRewardViews(RewardsHolder& holder, SceneObject& parent, const Place& place) {
    SceneObject& row = Row(parent, "Rewards", place, 12);
    for (const auto& reward : holder.rewardSet->Rewards()) {
        // Rewards without a view are skipped, so the holder's views can be fewer than its rewards,
        // and an index into one doesn't fit the other. A second call for the same holder would
        // append the views again.
        if (auto view = BuildView(row, reward.get())) holder.rewardsView.push_back(std::move(view));
    }
    return row;
}

RewardCell BuildRewardCell(SceneObject& row, std::string_view art) {
    SceneObject& cell = Node(row, "Reward", Sized(kCellSize));
    // The picture takes the top 130 of the cell's 190 and the label the bottom 56, which leaves a
    // gap of 4. Only art under "icons/" is tinted; the coin and the heart keep their own colours.
    return {Picture(cell, art, Top({0, -65}, {130, 130}), art.starts_with("icons/") ? kIconInk : Color::White),
            Text(cell, {}, BottomBand(56), kBodySize, kInk)};
}

}  // namespace Varnholt
