// The back end that reports the bus's events to Firebase Analytics.
#pragma once

#include "platform/services/analytics.h"
#include "services/analytics/base_analytics_module.h"

namespace Varnholt::Framework::Core {

class FirebaseAnalyticsModule final : public BaseAnalyticsModule {
public:
    // Starts the service's dependency check. A failed one is logged, and events are still sent.
    FirebaseAnalyticsModule();

private:
    Handlers GetHandlers() override;
    void OnInitialized() override;
    void PollDependencyCheck();

    std::optional<platform::Reply<std::string>> dependencyCheck;  // until it has been answered
};

}  // namespace Varnholt::Framework::Core
