/*
 * Fills the labels and images of an offer from its CurrencyReward, and launches floating icons on
 * purchase. OnInitialized looks up the amount for each row that has a label and hands both to
 * ShowAmount. OnPurchased uses the cloud settings alone, not the rows. Fill rebuilds the rows from
 * a reward, with the currency type set and the rest at its defaults.
 */
#include "economy/currency/currency_reward_view.h"

#include <fmt/core.h>

#include "economy/currency/currency_controller.h"
#include "economy/currency/currency_helper.h"
#include "economy/currency/currency_reward.h"
#include "economy/currency/currency_reward_preview_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/effects/floating/floating_cloud.h"

namespace Varnholt::Framework {
namespace {

// Needs data.amountText to be set, which OnInitialized checks before the call; the image is
// optional. With preview settings the sprite depends on the amount, otherwise it is the currency's
// icon.
void ShowAmount(const CurrencyRewardView::CurrencyData& data, int amount) {
    if (data.currencyImage) {
        const Currency& currency = CurrencyController::GetCurrency(data.currencyType);
        const auto& settings = currency.previewSettings;
        data.currencyImage->SetSprite(settings ? settings->GetOverrideSprite(amount) : currency.icon);
    }
    const std::string number = data.formatTheNumber ? CurrencyHelper::Format(amount) : std::to_string(amount);
    // The pattern is known only at run time, so a malformed one throws fmt::format_error here. The
    // default "x{0}" turns 50 into "x50", and an empty pattern shows the bare number.
    data.amountText->SetText(data.textFormating.empty() ? number
                                                        : fmt::format(fmt::runtime(data.textFormating), number));
}

}  // namespace

CurrencyRewardView::CurrencyRewardView(std::vector<CurrencyData> currencies, bool spawnCurrencyCloud,
                                       CurrencyType currencyCloudType, int cloudElementsAmount,
                                       Ref<SceneObject> currencyCloudSpawnPoint,
                                       Ref<SceneObject> currencyCloudTargetPoint)
    : currencies(std::move(currencies)),
      spawnCurrencyCloud(spawnCurrencyCloud),
      currencyCloudType(currencyCloudType),
      cloudElementsAmount(cloudElementsAmount),
      currencyCloudSpawnPoint(currencyCloudSpawnPoint),
      currencyCloudTargetPoint(currencyCloudTargetPoint) {}

void CurrencyRewardView::OnInitialized() {
    const auto* currencyReward = RewardAs<CurrencyReward>();
    if (!currencyReward) return;
    for (const CurrencyData& data : currencies) {
        if (data.amountText) ShowAmount(data, currencyReward->GetAmount(data.currencyType));
    }
}

void CurrencyRewardView::OnPurchased() {
    if (!spawnCurrencyCloud || !currencyCloudSpawnPoint || !currencyCloudTargetPoint) return;
    FloatingCloud::SpawnCurrency(EnumName(currencyCloudType), *currencyCloudSpawnPoint, *currencyCloudTargetPoint,
                                 cloudElementsAmount);
}

void CurrencyRewardView::Fill(const Core::Reward* source) {
    const auto* currencyReward = dynamic_cast<const CurrencyReward*>(source);
    if (!currencyReward) return;
    // Cleared only after the cast has succeeded, so a null source or another kind of reward leaves
    // the rows as they were.
    currencies.clear();
    for (const CurrencyAmount& entry : currencyReward->Currencies()) {
        currencies.push_back({.currencyType = entry.currencyType});
    }
}

}  // namespace Varnholt::Framework
