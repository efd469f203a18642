#include "economy/piggy_bank/piggy_bank_watcher.h"

#include "core/events/game_controller_events.h"
#include "economy/piggy_bank/ui_piggy_bank_controller.h"
#include "game/flow/current_level.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/purchases/iap_manager.h"

namespace Varnholt::Framework {

void PiggyBankWatcher::OnCreate() {
    GameControllerEvents::OnLevelWin.AddListener(this, &PiggyBankWatcher::Check);
    IAPManager::PurchaseCompleted.Add(this, &PiggyBankWatcher::OnPurchaseCompleted);
}

void PiggyBankWatcher::Check() {
    AskIfEnabled(*this, [this](bool isEnabled) { OnChecked(isEnabled && IsOnOffer()); });
}

void PiggyBankWatcher::OnPurchaseCompleted(ProductKeyType key) {
    if (key != ProductKeyType::PiggyBank) return;
    // The game server's payments leave the checkout open, where a second one would buy an empty bank.
    if (DepositInfoUI::Instance) DepositInfoUI::Instance->CloseAfterPayment({.id = static_cast<int>(key)});
    if (!Scenes::FindFirst<UIPiggyBankController>()) PayOut();
}

bool PiggyBankWatcher::IsOnOffer() const {
    // The player is on the next level already.
    const int wonLevel = GetCurrentLevelAbstract::Instance()->GetLevel() - 1;
    if (wonLevel < PiggyAsset.RequiredLevel.ShowAfterLevel) return false;
    PiggyBankSaveData record = PiggyBankPersistence::Load();
    return !IsSoldOut(record) && Advance(record).type == PiggyTimerType::Offer;
}

}  // namespace Varnholt::Framework
