/*
 * Subscribes to the bus on construction, queues events until Init, then hands each to the handler
 * for its kind.
 */
#include "services/analytics/base_analytics_module.h"

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

BaseAnalyticsModule::BaseAnalyticsModule(std::string moduleName) : name(std::move(moduleName)) {
    AnalyticsController::EventFired.Add(this, &BaseAnalyticsModule::OnEventFired);
    Log::Info("[Analytics]: {} created.", name);
}

void BaseAnalyticsModule::Init() {
    if (isInitialized) return;
    handlers = GetHandlers();
    // Set after the handlers are in place and before the replay: while it is false, OnEventFired
    // would queue the events again instead of delivering them.
    isInitialized = true;
    // The queue is emptied before the first delivery, so the loop runs over a list that no handler
    // can change.
    for (const auto& [type, record] : std::exchange(eventsBeforeInitialization, {})) OnEventFired(type, record);
    Log::Info("[Analytics]: {} initialized.", name);
    OnInitialized();
}

void BaseAnalyticsModule::OnEventFired(AnalyticsEventType type, const AnalyticsRecord& analyticsEventData) {
    if (!isInitialized) {
        eventsBeforeInitialization.emplace_back(type, analyticsEventData);
    } else if (const auto found = handlers.find(type); found != handlers.end()) {
        found->second(analyticsEventData.get());
    }
}

}  // namespace Varnholt::Framework::Core
