// The player's balances. Every change marks the save and raises the currency's change event.
#pragma once

#include <span>
#include <string_view>

#include "economy/currency/currency.h"

namespace Varnholt::Framework {

class CurrencyController {
public:
    // After the save and the remote configuration. A second call does nothing.
    static void Init(std::shared_ptr<CurrencyDatabase> currenciesDatabase);
    static void UnloadStatic();
    static bool IsInitialized();

    static std::span<Currency> Currencies();  // none before Init
    // These and the operations below throw for a type that the database lacks.
    static Currency& GetCurrency(CurrencyType currencyType);
    static int Get(CurrencyType currencyType) { return GetCurrency(currencyType).Amount(); }
    static bool HasAmount(CurrencyType currencyType, int amount) { return Get(currencyType) >= amount; }

    // The label says what a change is for; analytics records only its direction. A balance stops at the ends of an
    // int, but not at zero: spenders test HasAmount first.
    static void Add(CurrencyType currencyType, int amount, std::string_view analyticsEvent = {});
    static void Substract(CurrencyType currencyType, int amount, std::string_view analyticsEvent = {});
    // Announces a difference of 0, and reports nothing to analytics.
    static void Set(CurrencyType currencyType, int amount);

    // For every currency's change event. Both take what Event::Add and Event::Remove take.
    static void SubscribeGlobalCallback(const auto&... listener) {
        for (Currency& currency : Currencies()) currency.OnCurrencyChanged.Add(listener...);
    }
    static void UnsubscribeGlobalCallback(const auto&... listener) {
        for (Currency& currency : Currencies()) currency.OnCurrencyChanged.Remove(listener...);
    }
};

}  // namespace Varnholt::Framework
