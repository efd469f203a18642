/*
 * Sells the set through the currency button and records the purchase under rewardID, so that a
 * one-time offer stays hidden at later starts.
 */
#include "economy/rewards/currency_rewards_holder.h"

#include "core/save/save_controller.h"
#include "economy/counters/ui_currency_button.h"

namespace Varnholt::Framework {

void CurrencyRewardsHolder::OnStart() {
    InitializeComponents();
    if (!isInitialized) return;
    save = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    // Returns before the button is set up, so a spent offer takes no purchases. Repeatable offers
    // ignore the stored value.
    if (disableAfterPurchase && save->Value()) return Object().SetActive(false);
    currencyButton->Init(price);
    currencyButton->Purchased.Add(this, &CurrencyRewardsHolder::OnPurchased);
}

void CurrencyRewardsHolder::OnPurchased() {
    rewardSet->ApplyReward();
    save->SetValue(true);
    if (disableAfterPurchase) Object().SetActive(false);
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Varnholt::Framework
