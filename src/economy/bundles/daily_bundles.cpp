/*
 * Lists the daily offers and sells them for coins. The generator makes one row per offer as it
 * starts, and each row keeps its offer and a reference back to the generator. A click hands that
 * offer to Purchase, which checks the balance, takes the price and passes the reward to the
 * scene's granter.
 */
#include "economy/bundles/daily_bundles.h"

#include "economy/claim/reward_base_handle.h"
#include "economy/currency/currency_controller.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/toast/toast_message.h"

namespace Varnholt::Framework {
namespace {

constexpr std::string_view kTooFewCoins = "Not have enoght coin";

}  // namespace

void DailyBundleUIController::SetData(const DailyBundleData& entry, const Sprite& coinSprite,
                                      DailyBundleGenerater& generator) {
    CoinImage->SetSprite(coinSprite);
    Icon->SetSprite(entry.Reward.icon);
    Price->SetText(std::to_string(entry.Price));
    Quantity->SetText(std::to_string(entry.Reward.quantity) + "x");
    BundleData = entry;
    dailyBundleGenerater = generator;
    // A row without a button only shows its offer.
    if (!PurchaseButton) return;

    // A row that is filled again must not sell twice.
    PurchaseButton->onClick.RemoveAll(this);
    PurchaseButton->onClick.Add(this, &DailyBundleUIController::OnPurchaseClicked);
}

void DailyBundleUIController::OnPurchaseClicked() {
    dailyBundleGenerater->Purchase(BundleData);
}

void DailyBundleGenerater::GenerateBundle() {
    for (const DailyBundleData& entry : DailyBundle.value().DailyBundleData) {
        // Rows are added under Content and none are removed, so a second call would list every
        // offer again.
        Instantiate(DailyBundle->UITemplate, &*Content)->SetData(entry, DailyBundle->CoinIcon, *this);
    }
}

void DailyBundleGenerater::Purchase(const DailyBundleData& entry) {
    // A balance equal to the price is enough: 100 coins buy an offer of 100. The early return
    // leaves the balance untouched and grants nothing.
    if (CurrencyController::Get(CurrencyType::Coins) < entry.Price) {
        Log::Error(kTooFewCoins);
        if (const auto toast = ToastMessage::Instance()) toast->Show(std::string(kTooFewCoins));
        return;
    }
    CurrencyController::Substract(CurrencyType::Coins, entry.Price, "");
    RewardBaseHandle::Instance()->SetReward(entry.Reward, false);
}

void DailyBundleGenerater::OnStart() {
    // GenerateBundle reads the optional with value(), which throws when it is empty.
    if (!DailyBundle) return Log::Error("The daily bundle asset must be assigned");
    GenerateBundle();
}

}  // namespace Varnholt::Framework
