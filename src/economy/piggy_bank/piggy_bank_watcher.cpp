#include "economy/piggy_bank/piggy_bank_watcher.h"

#include "core/events/game_controller_events.h"
#include "game/flow/current_level.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/purchases/iap_manager.h"

namespace Varnholt::Framework {

void PiggyBankWatcher::OnCreate() {
    GameControllerEvents::OnLevelWin.AddListener(this, &PiggyBankWatcher::Check);
    // An order pays what the bank holds as it is opened: a payment confirmed days later pays those coins, and the
    // coins won since stay in the bank.
    IAPManager::SetQuoted(ProductKeyType::PiggyBank,
                          {.quote = [] { return PiggyBankPersistence::Load().coinsStored; },
                           .payOut = [this](std::optional<int> quoted) { OnGranted(quoted); }});
}

void PiggyBankWatcher::OnDestroy() {
    IAPManager::ClearQuoted(ProductKeyType::PiggyBank);
}

void PiggyBankWatcher::Check() {
    AskIfEnabled(*this, [this](bool isEnabled) { OnChecked(isEnabled && IsOnOffer()); });
}

void PiggyBankWatcher::OnGranted(std::optional<int> quoted) const {
    // The game server's payments leave the checkout open, where a second one would buy an empty bank.
    if (DepositInfoUI::Instance) {
        DepositInfoUI::Instance->CloseAfterPayment({.id = static_cast<int>(ProductKeyType::PiggyBank)});
    }
    PayOut(quoted);
}

bool PiggyBankWatcher::IsOnOffer() const {
    // The player is on the next level already.
    const int wonLevel = GetCurrentLevelAbstract::Instance()->GetLevel() - 1;
    if (wonLevel < PiggyAsset.RequiredLevel.ShowAfterLevel) return false;
    PiggyBankSaveData record = PiggyBankPersistence::Load();
    return !IsSoldOut(record) && Advance(record).type == PiggyTimerType::Offer;
}

}  // namespace Varnholt::Framework
