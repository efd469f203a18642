/*
 * Keeps what wins still owe in the save, and settles it on the completion page or at the next
 * start. Owe only changes the record and marks the save, so its caller must save afterwards, while
 * the methods that pay coins save at once. The piggy bank's share is flagged here but left to the
 * distributer to take. Without a loaded save nothing is recorded, though PayCoins still adds its
 * coins.
 */
#include "game/flow/level_payout.h"

#include <algorithm>
#include <limits>

#include "core/save/save_controller.h"
#include "economy/flow/reward_flow_queue.h"
#include "economy/piggy_bank/level_complete_reward_distributer.h"
#include "engine/scene/scenes.h"

namespace Varnholt {

Ref<LevelPayout> LevelPayout::Current() {
    return SaveController::IsSaveLoaded() ? SaveController::GetSaveObject<LevelPayout>(Name) : nullptr;
}

void LevelPayout::Owe(const CurrencyAmount& reward) {
    const Ref<LevelPayout> payout = Current();
    if (!payout) return;
    // At the int limit the number starts again from 1, never 0.
    payout->number = payout->number < std::numeric_limits<int>::max() ? payout->number + 1 : 1;
    // Only a developer's jump leaves a completion page without paying it; what it leaves adds up.
    const int owed = payout->coins.amount;
    // Capped to avoid overflow: 20 still owed plus a reward of 20 gives 40.
    payout->coins = {reward.currencyType, owed + std::min(reward.amount, std::numeric_limits<int>::max() - owed)};
    payout->isPiggyShareOwed = true;
    SaveController::MarkAsSaveIsRequired();
}

void LevelPayout::PayCoins(const CurrencyAmount& paid) {
    paid.AddToBalance("");
    if (const Ref<LevelPayout> payout = Current()) payout->coins.amount = 0;
    SaveController::Save(true);
}

void LevelPayout::PayWhatIsOwed() {
    const Ref<LevelPayout> payout = Current();
    if (!payout) return;
    if (payout->coins.amount > 0) {
        payout->coins.AddToBalance("");
        payout->coins.amount = 0;
        RewardFlowQueue::AddReward({RewardType::Coins});
        SaveController::Save(true);
    }
    if (!payout->isPiggyShareOwed) return;
    if (const auto distributer = Scenes::FindFirst<LevelCompleteRewardDistributer>(true)) distributer->TakeOwedShare();
}

}  // namespace Varnholt
