#include "services/ads/main_thread_queue.h"

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

void MainThreadQueue::Post(Action call) {
    if (!call) return;
    Enlist();
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

// A call runs outside the lock, so that it can post or clear.
void MainThreadQueue::Drain() {
    while (const Action call = Take()) Guarded(call);
}

void MainThreadQueue::Clear() {
    const std::lock_guard lock(mutex);
    calls.clear();
}

Action MainThreadQueue::Take() {
    const std::lock_guard lock(mutex);
    if (calls.empty()) return {};
    Action call = std::move(calls.front());
    calls.pop_front();
    return call;
}

}  // namespace Varnholt::Framework::Core
