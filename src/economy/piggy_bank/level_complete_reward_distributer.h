// What follows a win besides its own coins: the piggy bank fills, and flights are queued for the menu. The bank takes
// its share of each win once, even when the game stops between its file and the save file.
#pragma once

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_persistence.h"

namespace Varnholt::Framework {

class LevelCompleteRewardDistributer final : public Component {
public:
    PiggyBankConfig PiggyAsset;

    // Both arguments are ignored.
    void AddRewardOnLevelComplete(int level, int amount);
    // At start-up, for a win that the last run left owing its share: asks first whether the bank is on offer.
    void TakeOwedShare();

    // Wins fill the bank only while this is on.
    void OnPiggyBankActive(bool isActive);
    // For features that this game doesn't have.
    void OnPrivilegeActive(bool isActive) { _isPrivilegeActive = isActive; }
    void OnTicTacActive(bool isActive) { _isTicTacActive = isActive; }
    void OnIceLandActive(bool isActive) { _isIceLandActive = isActive; }

private:
    void OnCreate() override;
    void TakeShare();
    void FillPiggyBank();

    PiggyBankSaveData _piggyBankSaveData;
    bool _isPrivilegeActive = false;
    bool _isTicTacActive = false;
    bool _isIceLandActive = false;
    bool _isPiggyBankActive = false;
    bool isShareWaitingForCheck = false;
};

}  // namespace Varnholt::Framework
