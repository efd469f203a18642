#include "economy/piggy_bank/level_complete_reward_distributer.h"

#include <algorithm>
#include <limits>

#include "core/events/game_controller_events.h"
#include "economy/flow/reward_flow_queue.h"
#include "game/flow/current_level.h"
#include "services/monetization/monetization.h"

namespace Varnholt::Framework {

void LevelCompleteRewardDistributer::OnCreate() {
    GameControllerEvents::OnLevelComplete.AddListener(this, &LevelCompleteRewardDistributer::AddRewardOnLevelComplete);
}

void LevelCompleteRewardDistributer::AddRewardOnLevelComplete(int /*level*/, int /*amount*/) {
    _piggyBankSaveData = PiggyBankPersistence::Load();
    if (_isPiggyBankActive) FillPiggyBank();
    PiggyBankPersistence::Save(_piggyBankSaveData);

    if (!Monetization::IsActive() || !Monetization::Settings()) return;
    if (Monetization::Settings()->levelRequired < GetCurrentLevelAbstract::Instance()->GetLevel()) {
        RewardFlowQueue::AddReward({RewardType::Coins});
    }
}

// A bank that is exactly full takes one win more.
void LevelCompleteRewardDistributer::FillPiggyBank() {
    int& stored = _piggyBankSaveData.coinsStored;
    if (stored > PiggyAsset.Capacity(_piggyBankSaveData.purchasesCount)) return;
    RewardFlowQueue::AddReward({RewardType::Piggy});
    stored += std::min(PiggyAsset.levelWinCoin, std::numeric_limits<int>::max() - stored);
}

}  // namespace Varnholt::Framework
