/*
 * Post queues a job under the mutex and Run takes it out on the worker thread. One condition
 * variable serves both the worker and WaitUntilIdle, hence notify_all throughout.
 */
#include "core/async/background_worker.h"

#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

BackgroundWorker::~BackgroundWorker() {
    if (!thread.joinable()) return;
    {
        const std::lock_guard lock(mutex);
        isClosing = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundWorker::Post(Action job) {
    {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    if (!thread.joinable()) thread = std::thread(&BackgroundWorker::Run, this);
    changed.notify_all();
}

void BackgroundWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void BackgroundWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isClosing || !jobs.empty(); });
        // Tests the queue and not isClosing, so that closing still runs what is left.
        if (jobs.empty()) return;

        Action job = std::move(jobs.front());
        lock.unlock();
        Guarded(job);
        // Destroys what the job captured outside the lock and before WaitUntilIdle can return.
        job = nullptr;
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}

}  // namespace Varnholt::Framework::Core
