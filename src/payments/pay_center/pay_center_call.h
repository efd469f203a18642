// Calls with which a developer tries a pay centre by hand. Nothing in the game makes them.
#pragma once

namespace NetWorkPayC {

class PayCenterCall {
public:
    // Launches a payment of one dollar with a published test card. The reply is only logged, and grants nothing.
    static void Test();
    // Logs the names of the time zones that keep that many whole hours ahead of UTC in winter.
    static void LogTimeZone(int utcOffsetHours);
};

}  // namespace NetWorkPayC
