#include "payments/module/server_time_tool.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/statics.h"
#include "engine/base/time.h"

using namespace engine;

namespace {

struct State {
    double serverTimeSpanSeconds = 0;
    double realtimeSinceStartup = 0;  // when that was set
    double serverLoginTimeSpanSeconds = 0;
    double realtimeLoginSinceStartup = 0;
};
Static<State> state;

}  // namespace

void ServerTimeTool::Set(double seconds) {
    if (seconds <= 0 || seconds == state->serverTimeSpanSeconds) return;
    state->serverTimeSpanSeconds = seconds;
    state->realtimeSinceStartup = Time::UnscaledNow();
}

double ServerTimeTool::ServerTimeSpanSeconds() {
    return state->serverTimeSpanSeconds + realDeltaTimeSinceStartup();
}

int ServerTimeTool::ServerTimeSpanSecondsInt32() {
    return static_cast<int>(std::min<double>(std::nearbyint(ServerTimeSpanSeconds()), INT_MAX));
}

double ServerTimeTool::realDeltaTimeSinceStartup() {
    return Time::UnscaledNow() - state->realtimeSinceStartup;
}

void ServerTimeTool::SetLogin(double seconds) {
    state->serverLoginTimeSpanSeconds = seconds;
    state->realtimeLoginSinceStartup = Time::UnscaledNow();
}

double ServerTimeTool::ServerLoginTimeSpanSeconds() {
    return state->serverLoginTimeSpanSeconds + realDeltaLoginTimeSinceStartup();
}

double ServerTimeTool::realDeltaLoginTimeSinceStartup() {
    return Time::UnscaledNow() - state->realtimeLoginSinceStartup;
}

DateTime ServerTimeTool::TimeSpanToDateTime(std::int64_t unixSeconds) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(unixSeconds)).ToLocalTime();
}

DateTime ServerTimeTool::ServerTimeToLocalDateTime() {
    return DateTime::UnixEpoch().AddSeconds(ServerTimeSpanSeconds());
}
