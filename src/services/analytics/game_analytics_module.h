// The back end that reports the bus's events to GameAnalytics.
#pragma once

#include "services/analytics/base_analytics_module.h"

namespace Varnholt::Framework::Core {

class GameAnalyticsModule final : public BaseAnalyticsModule {
public:
    // Starts the service, and is initialised at once.
    GameAnalyticsModule();

private:
    Handlers GetHandlers() override;
    void OnInitialized() override;
};

}  // namespace Varnholt::Framework::Core
