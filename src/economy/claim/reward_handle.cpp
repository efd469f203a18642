/*
 * Grants reward rows and shows them in the claim popup. All SetReward overloads end in the one for
 * lists, which grants every row first, then records one flight per row and opens the popup with
 * the quantities as granted. GiveReward does the granting alone.
 */
#include "economy/claim/reward_handle.h"

#include <limits>

#include "economy/claim/ui_rewards_confirmation.h"
#include "economy/currency/currency_controller.h"
#include "economy/lives/lives_rewards.h"
#include "game/powerups/pu_reward.h"

namespace Varnholt::Framework {
namespace {

int Doubled(int quantity) {
    // Halving the limits before doubling prevents int overflow: 2,000,000,000 is cut to
    // 1,073,741,823 and gives 2,147,483,646.
    return 2 * Clamp(quantity, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2);
}

void Grant(RewardType type, int quantity) {
    switch (type) {
        case RewardType::Coins: return CurrencyController::Add(CurrencyType::Coins, quantity);
        case RewardType::Power1: return PUReward({{PUType::Hint, quantity}}).ApplyReward();
        case RewardType::Power2: return PUReward({{PUType::Hammer, quantity}}).ApplyReward();
        case RewardType::Power3: return PUReward({{PUType::Magnet, quantity}}).ApplyReward();
        case RewardType::Power4: return LivesInfiniteModeReward(static_cast<float>(quantity)).ApplyReward();
        case RewardType::Power5: return LivesReward(quantity).ApplyReward();
        // A type without a case grants nothing, though its row still reaches the popup.
        default: return;
    }
}

}  // namespace

void RewardHandle::SetReward(const std::vector<RewardItem>& items, bool isDouble) {
    std::vector<RewardItem> granted;
    for (const RewardItem& item : items) granted.push_back(GiveReward(item, isDouble));
    // Flights left from an earlier claim would otherwise fly again with these.
    FlowRewards().clear();
    for (const RewardItem& item : granted) FlowRewards().push_back({item.type});
    UIRewardsConfirmation::Display(granted);
}

void RewardHandle::SetReward(const RewardStepData& step, bool isDouble) {
    // Listeners hear of the step while balances are still as they were before it.
    UpdateReward(step);
    SetReward(step.items, isDouble);
}

void RewardHandle::SetReward(const RewardItem& item, bool isDouble) {
    SetReward(std::vector{item}, isDouble);
}

// The row is a copy, so doubling leaves the caller's quantity as it was.
RewardItem RewardHandle::GiveReward(RewardItem item, bool isDouble) {
    if (isDouble) item.quantity = Doubled(item.quantity);
    Grant(item.type, item.quantity);
    return item;
}

}  // namespace Varnholt::Framework
