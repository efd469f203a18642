/*
 * Pays out a list of currency amounts and describes them for display. The payment goes through
 * CurrencyController, so the balances, the save and the counters follow as with other changes.
 */
#include "economy/currency/currency_reward.h"

#include <algorithm>

#include "economy/currency/currency.h"
#include "economy/currency/currency_reward_preview_settings.h"
#include "services/analytics/analytics_controller.h"

namespace Varnholt::Framework {
namespace {

std::shared_ptr<const IRewardPreview> PreviewOf(const CurrencyAmount& entry) {
    const Currency& currency = entry.Currency();
    // A currency's own settings take precedence; without them the preview is built from its icon
    // and the short amount, such as 1.5K for 1500.
    if (currency.previewSettings) return currency.previewSettings->GetPreview(entry);
    return std::make_shared<CurrencyRewardPreviewSettings::Preview>(currency.icon, entry.FormattedPrice(),
                                                                    RewardType::Coins);
}

}  // namespace

int CurrencyReward::GetAmount(CurrencyType currencyType) const {
    const auto found = std::ranges::find(currencies, currencyType, &CurrencyAmount::currencyType);
    return found == currencies.end() ? 0 : found->amount;
}

void CurrencyReward::ApplyReward() {
    CurrencyDeltas deltas;
    for (const CurrencyAmount& entry : currencies) {
        entry.AddToBalance("");
        deltas.try_emplace(entry.currencyType, entry.amount);
    }
    // CurrencyController::Add has already reported each entry by now, so this named report comes
    // in addition to those.
    if (!analyticsSource.empty()) AnalyticsController::OnCurrencySource(analyticsSource, std::move(deltas));
}

RewardPreviews CurrencyReward::GetRewardPreviews() const {
    RewardPreviews previews;
    for (const CurrencyAmount& entry : currencies) previews.push_back(PreviewOf(entry));
    return previews;
}

}  // namespace Varnholt::Framework
