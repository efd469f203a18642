// The base of an analytics back end. It listens to the bus from its construction on, and holds events back until
// it is initialised.
#pragma once

#include "services/analytics/analytics_controller.h"

namespace Varnholt::Framework::Core {

class BaseAnalyticsModule : public Tracked {
public:
    // The record may be null, or of another kind than the handler expects.
    using Handler = std::function<void(const IAnalyticsEventData*)>;
    using Handlers = std::map<AnalyticsEventType, Handler>;

    // Delivers the events held back, in order. A second call does nothing.
    void Init();
    bool IsInitialized() const { return isInitialized; }

protected:
    // The name is that of the derived class, for the log.
    explicit BaseAnalyticsModule(std::string name);

    // Asked once, by Init. A kind without a handler is ignored.
    virtual Handlers GetHandlers() = 0;
    virtual void OnInitialized() = 0;

    // A handler for one kind of record, which ignores any other and a missing one.
    template <class Record>
    static Handler Reading(void (*handle)(const Record&)) {
        return [handle](const IAnalyticsEventData* data) {
            if (const auto* record = dynamic_cast<const Record*>(data)) handle(*record);
        };
    }

private:
    void OnEventFired(AnalyticsEventType type, const AnalyticsRecord& analyticsEventData);

    std::string name;
    std::vector<std::pair<AnalyticsEventType, AnalyticsRecord>> eventsBeforeInitialization;
    bool isInitialized = false;
    Handlers handlers;
};

}  // namespace Varnholt::Framework::Core
