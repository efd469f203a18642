// Carries calls from an ad network's threads to the main thread. It has static storage, and is emptied at shutdown.
#pragma once

#include <deque>
#include <mutex>

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class MainThreadQueue final : StaticBase {
public:
    // From any thread. An empty call is ignored.
    void Post(Action call);
    // Runs the calls in order, those posted meanwhile too. One that throws is logged, and the rest still run.
    void Drain();
    void Clear();

private:
    void Reset() override { Clear(); }
    Action Take();

    std::mutex mutex;
    std::deque<Action> calls;
};

}  // namespace Varnholt::Framework::Core
