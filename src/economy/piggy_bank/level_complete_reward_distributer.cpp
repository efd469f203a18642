/*
 * Pays the piggy bank its share of a win and queues the reward flights that go with it. A win
 * normally arrives through OnLevelComplete; one left over from the last run comes through
 * TakeOwedShare, which waits for OnPiggyBankActive. Both end in TakeShare, where the win's number
 * in the bank's record and the owed flag in the payout together prevent a second payment.
 */
#include "economy/piggy_bank/level_complete_reward_distributer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/events/game_controller_events.h"
#include "core/save/save_controller.h"
#include "economy/flow/reward_flow_queue.h"
#include "economy/piggy_bank/piggy_bank_watcher.h"
#include "game/flow/current_level.h"
#include "game/flow/level_payout.h"
#include "services/monetization/monetization.h"

namespace Varnholt::Framework {
namespace {

void StrikeOff(LevelPayout& payout) {
    payout.isPiggyShareOwed = false;
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace

void LevelCompleteRewardDistributer::OnCreate() {
    GameControllerEvents::OnLevelComplete.AddListener(this, &LevelCompleteRewardDistributer::AddRewardOnLevelComplete);
}

void LevelCompleteRewardDistributer::AddRewardOnLevelComplete(int /*level*/, int /*amount*/) {
    TakeShare();
    if (!Monetization::IsActive() || !Monetization::Settings()) return;
    // Strictly greater: with a required level of 5, coins fly from level 6 on.
    if (Monetization::Settings()->levelRequired < GetCurrentLevelAbstract::Instance()->GetLevel()) {
        RewardFlowQueue::AddReward({RewardType::Coins});
    }
}

void LevelCompleteRewardDistributer::TakeOwedShare() {
    const Ref<PiggyBankWatcher> watcher = GetComponent<PiggyBankWatcher>();
    if (!watcher) return TakeShare();
    // Set before the check, in case the answer comes at once.
    isShareWaitingForCheck = true;
    watcher->Check();
}

void LevelCompleteRewardDistributer::OnPiggyBankActive(bool isActive) {
    _isPiggyBankActive = isActive;
    // Only the first answer after TakeOwedShare takes the share; later ones just switch the flag.
    if (std::exchange(isShareWaitingForCheck, false)) TakeShare();
}

void LevelCompleteRewardDistributer::TakeShare() {
    const Ref<LevelPayout> payout = LevelPayout::Current();
    const int win = payout ? payout->number : 0;  // 0: no win has been recorded
    if (win != 0 && !payout->isPiggyShareOwed) return;

    _piggyBankSaveData = PiggyBankPersistence::Load();
    if (win != 0) {
        // The bank's record already has this win, so the last run stopped before striking it off;
        // only that step is left.
        if (_piggyBankSaveData.lastLevelWin == win) return StrikeOff(*payout);
        // The win must be on disk before the share it owes: were the save file to lose it, the win would come again
        // and find its share taken.
        SaveController::WaitForWrites();
        _piggyBankSaveData.lastLevelWin = win;
    }
    // While the bank is off the win is still recorded and struck off, so it is not paid later.
    if (_isPiggyBankActive) FillPiggyBank();
    PiggyBankPersistence::Save(_piggyBankSaveData);
    if (win != 0) StrikeOff(*payout);
}

// A bank that is exactly full takes one win more.
void LevelCompleteRewardDistributer::FillPiggyBank() {
    int& stored = _piggyBankSaveData.coinsStored;
    if (stored > PiggyAsset.Capacity(_piggyBankSaveData.purchasesCount)) return;
    RewardFlowQueue::AddReward({RewardType::Piggy});
    // Cut to the room left in an int, so the sum cannot overflow.
    stored += std::min(PiggyAsset.levelWinCoin, std::numeric_limits<int>::max() - stored);
}

}  // namespace Varnholt::Framework
