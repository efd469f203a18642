// The time as web time services tell it. It is read once in a run, and shared by every reward clock.
#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/serial/date_time.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

struct CloudClock {
    std::string name;
    std::string url = "https://worldtimeapi.org/api/timezone/EST";
    std::string timeFormat = "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz";
};
BOOST_DESCRIBE_STRUCT(CloudClock, (), (name, url, timeFormat))

class CloudClockBuilder {
public:
    enum class State { NotInitialized = 0, Initializing = 1, Initialized = 2, FailedToInitialize = 3 };

    struct Status {
        std::string errorMessage;
        DateTime cloudClockDate;  // moves only while a reward clock ticks
        State currentState = State::NotInitialized;
        int connectionRetries = 0;
        int serverClockIndex = 0;
    };

    static Status& Current();

    // The first service that answers with a readable date wins. A failure is final, but a routine that is stopped
    // halfway leaves the clock for the next caller to start.
    static Routine InitializeCloudClock(std::vector<CloudClock> cloudClockList, int maxRetries);
};

}  // namespace Varnholt::Framework
