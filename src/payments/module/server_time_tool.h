// The payment module's clock, in Unix seconds: a base plus the real time since, so that it never jumps with the
// device's clock.
#pragma once

#include "engine/serial/date_time.h"

class ServerTimeTool {
public:
    // Ignores a value of 0 or less, and the present base.
    static void Set(double seconds);
    static double ServerTimeSpanSeconds();
    static int ServerTimeSpanSecondsInt32();  // to the nearest; ties go to the even second
    static double realDeltaTimeSinceStartup();

    static void SetLogin(double seconds);
    static double ServerLoginTimeSpanSeconds();
    static double realDeltaLoginTimeSinceStartup();

    static engine::DateTime TimeSpanToDateTime(std::int64_t unixSeconds);  // local
    static engine::DateTime ServerTimeToLocalDateTime();                   // UTC, in spite of its name
};
