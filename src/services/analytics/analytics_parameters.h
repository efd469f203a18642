// Turns the bus's records into the typed parameters that the analytics services take.
#pragma once

#include "platform/services/analytics.h"
#include "services/analytics/analytics_events.h"

namespace Varnholt::Framework {
namespace Core {

class AnalyticsLevelFirebaseConverter {
public:
    // The status, then each field that has a value.
    static platform::AnalyticsParameters ToFirebaseParams(const AnalyticsLevelData& data);
    // Truth values become 1 and 0. Nothing is added for a null, nor, with a warning, for a type that can't be sent.
    static void AddSafeParameter(platform::AnalyticsParameters& list, const std::string& key,
                                 const AnalyticsValue& value);
};

}  // namespace Core

class FirebaseParamUtils {
public:
    // "currency_coins" and so on, with their signs as they are.
    static platform::AnalyticsParameters CurrencyDeltaToParameters(const AnalyticsCurrencyData& data);
};

}  // namespace Varnholt::Framework
