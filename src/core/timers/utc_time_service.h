// UTC as a web time service tells it, so that rewards do not depend on a clock that the player can set. It asks at
// the start and at every whole minute, counts game seconds in between, and falls back to the device's clock.
#pragma once

#include "core/generic_singleton_class.h"
#include "engine/serial/date_time.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework::Core {

class UtcTimeService final : public GenericSingletonClass<UtcTimeService> {
public:
    static constexpr int SyncIntervalMinutes = 1;
    static constexpr std::string_view Url = "/api/Time/current/zone?timeZone=UTC";  // below the service's address

    std::string serviceUrl;  // without one the service is never asked
    bool IsOffline = false;
    DateTime CurrentUtc = DateTime::UtcNow();

    DateTime GetCurrentDate() const { return CurrentUtc; }
    // Makes one request.
    void GetCurrentUtc(std::function<void(DateTime)> callback);
    Routine FetchAndSetUtc();

private:
    void OnStart() override;
    Routine RunClock();
};
BOOST_DESCRIBE_STRUCT(UtcTimeService, (), (serviceUrl, IsOffline))

}  // namespace Varnholt::Framework::Core
