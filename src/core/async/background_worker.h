// One background thread that runs jobs in the order they were posted, so that writes of a file never overlap and
// the newest one is the last.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class BackgroundWorker {
public:
    // Runs every job that is still waiting.
    ~BackgroundWorker();

    // An exception from the job is logged.
    void Post(Action job);
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Action> jobs;  // the running one stays at the front
    bool isClosing = false;
    std::thread thread;  // started by the first job
};

}  // namespace Varnholt::Framework::Core
