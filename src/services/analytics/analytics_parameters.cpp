/*
 * Converts loosely typed analytics values into the few types that a service's parameter can hold:
 * 64-bit integers, doubles and strings. Level fields are tried against each group in turn, while
 * currency changes are always integers.
 */
#include "services/analytics/analytics_parameters.h"

#include <cctype>

#include <boost/core/demangle.hpp>

#include "engine/base/log.h"

namespace Varnholt::Framework {
namespace {

using platform::AnalyticsParameters;

// Adds the value as a Sent when it holds one of the Held types.
template <class Sent, class... Held>
bool TryAdd(AnalyticsParameters& list, const std::string& key, const AnalyticsValue& value) {
    // The held type has to match exactly, since any_cast converts nothing: a short is not found as
    // an int.
    const auto add = [&](const auto* held) {
        if (held) list.push_back({key, static_cast<Sent>(*held)});
        return held != nullptr;
    };
    // Stops at the first match, so a value is added once at most.
    return (add(value.As<Held>()) || ...);
}

}  // namespace

AnalyticsParameters AnalyticsLevelFirebaseConverter::ToFirebaseParams(const AnalyticsLevelData& data) {
    AnalyticsParameters list;
    if (!data.Status.empty()) list.push_back({"status", data.Status});
    for (const auto& [key, value] : data.LevelDelta) AddSafeParameter(list, key, value);
    return list;
}

void AnalyticsLevelFirebaseConverter::AddSafeParameter(AnalyticsParameters& list, const std::string& key,
                                                       const AnalyticsValue& value) {
    // The null test comes first, so that an empty value is passed over without the warning below.
    // An int 3 is sent as the integer 3, true as 1 and 0.5f as the double 0.5, while an unsigned
    // int matches no group and is logged.
    if (value.IsNull() || TryAdd<std::int64_t, int, long, long long, bool>(list, key, value) ||
        TryAdd<double, float, double>(list, key, value) || TryAdd<std::string, std::string>(list, key, value)) {
        return;
    }
    Log::Warning("[Analytics] Unsupported LevelDelta type: {} = {}", key, boost::core::demangle(value.Type().name()));
}

AnalyticsParameters FirebaseParamUtils::CurrencyDeltaToParameters(const AnalyticsCurrencyData& data) {
    AnalyticsParameters list;
    for (const auto& [currency, amount] : data.CurrenciesDelta) {
        std::string name = "currency_";
        // The letter is read as unsigned because tolower is undefined for negative values other
        // than EOF.
        for (const unsigned char letter : EnumName(currency)) name += static_cast<char>(std::tolower(letter));
        list.push_back({name, std::int64_t{amount}});
    }
    return list;
}

}  // namespace Varnholt::Framework
