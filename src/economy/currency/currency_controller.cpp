/*
 * Holds the currency database and an index by type, and routes changes to the balances. Init
 * prepares the currencies, then indexes them and binds each to its save object. Add and Substract
 * go through ChangeBy, which stores the new amount, marks the save and raises the event, and they
 * then report the difference to analytics; Set does its own storing.
 */
#include "economy/currency/currency_controller.h"

#include <algorithm>
#include <limits>

#include "core/remote_config/remote_config_controller.h"
#include "core/save/save_controller.h"
#include "economy/currency/currency_remote_config_data.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "services/analytics/analytics_controller.h"

namespace Varnholt::Framework {
namespace {

struct State {
    std::shared_ptr<CurrencyDatabase> database;
    // Positions in database->currencies, so that list must not be reordered or shortened after
    // Init.
    std::map<CurrencyType, size_t> currenciesLink;
    bool isInitialized = false;
};
Static<State> state;

void BindSave(Currency& currency, const std::optional<CurrencyRemoteConfigData>& remote) {
    // The key uses the enum's number, so renaming a type keeps its balance, but renumbering it
    // would bind it to another save.
    const std::string name = "currency:" + std::to_string(static_cast<int>(currency.currencyType));
    const Ref<Currency::Save> save = SaveController::GetSaveObject<Currency::Save>(name);
    if (save->amount == Currency::Save::kNeverStored) {
        // The remote value counts only for a balance that was never stored. With an override of
        // 250 and a default of 100, a new player gets 250; a stored 40 stays 40.
        const auto* entry = remote ? remote->GetCurrencyOverride(currency.currencyType) : nullptr;
        save->amount = entry ? entry->defaultCount : currency.defaultAmount;
    }
    save->amount = std::max(save->amount, 0);  // only a spoiled file or configuration holds a debt
    currency.SetSave(save);
}

int Saturated(int64_t value) {
    return static_cast<int>(Clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Returns the difference that it made.
int ChangeBy(Currency& currency, int64_t change) {
    // The sum is formed in 64 bits and then limited: 2147483000 plus 1000 becomes 2147483647, and
    // the difference is 647.
    const int64_t before = currency.Amount();
    currency.SetAmount(Saturated(before + change));
    const int difference = Saturated(currency.Amount() - before);
    SaveController::MarkAsSaveIsRequired();
    // Comes after the amount is stored, because listeners read the balance from the currency
    // itself.
    currency.InvokeChangeEvent(difference);
    return difference;
}

}  // namespace

void CurrencyController::Init(std::shared_ptr<CurrencyDatabase> currenciesDatabase) {
    if (state->isInitialized) return;
    state->database = std::move(currenciesDatabase);
    const std::span<Currency> currencies = Currencies();
    for (Currency& currency : currencies) currency.Init();

    const auto remote = RemoteConfigController::TryGetConfig<CurrencyRemoteConfigData>("currencies");
    for (size_t i = 0; i < currencies.size(); ++i) {
        const CurrencyType type = currencies[i].currencyType;
        // try_emplace keeps the first position, so lookups of a duplicate type go to its first
        // entry.
        if (!state->currenciesLink.try_emplace(type, i).second) {
            Log::Error("[Currency Syste]: Currency with type {0} added to database twice!", EnumName(type));
        }
        BindSave(currencies[i], remote);
    }
    state->isInitialized = true;
}

void CurrencyController::UnloadStatic() {
    state.Reset();
}

bool CurrencyController::IsInitialized() {
    return state->isInitialized;
}

std::span<Currency> CurrencyController::Currencies() {
    if (!state->database) return {};
    return state->database->currencies;
}

Currency& CurrencyController::GetCurrency(CurrencyType currencyType) {
    const size_t index = state->currenciesLink.at(currencyType);
    return Currencies()[index];
}

void CurrencyController::Add(CurrencyType currencyType, int amount, std::string_view /*analyticsEvent*/) {
    // Analytics gets the change that was really made, which is smaller than the amount when the
    // balance hits the limit.
    const int difference = ChangeBy(GetCurrency(currencyType), amount);
    AnalyticsController::OnCurrencySource(EnumName(AnalyticsEventType::CurrencySource), {{currencyType, difference}});
}

void CurrencyController::Substract(CurrencyType currencyType, int amount, std::string_view /*analyticsEvent*/) {
    // Widened before the negation, as the lowest int has no positive counterpart in an int.
    const int difference = ChangeBy(GetCurrency(currencyType), -int64_t{amount});
    AnalyticsController::OnCurrencySink(EnumName(AnalyticsEventType::CurrencySink), {{currencyType, difference}});
}

void CurrencyController::Set(CurrencyType currencyType, int amount) {
    Currency& currency = GetCurrency(currencyType);
    currency.SetAmount(amount);
    SaveController::MarkAsSaveIsRequired();
    currency.InvokeChangeEvent(0);
}

}  // namespace Varnholt::Framework
