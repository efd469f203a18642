/*
 * Adds up time over several runs: runningSince is set only during a run, and Stop moves that run's
 * time into earlierRuns.
 */
#include "util/numbers/stop_watch.h"

#include "util/text/culture.h"

namespace Varnholt::Framework {

void StopWatch::Start() {
    // A second Start must not move the starting point, or the current run's time would be lost.
    if (!runningSince) runningSince = now();
}

void StopWatch::Stop() {
    // Read before the reset, since Elapsed needs runningSince to count this run.
    earlierRuns = Elapsed();
    runningSince.reset();
}

StopWatch::Clock::duration StopWatch::Elapsed() const {
    return runningSince ? earlierRuns + (now() - *runningSince) : earlierRuns;
}

Text StopWatchExtension::Passed(StopWatch& current) {
    current.Stop();
    const std::chrono::duration<double> seconds = current.Elapsed();
    current.Start();
    return Culture::Format(static_cast<float>(seconds.count())) + u" seconds";
}

}  // namespace Varnholt::Framework
