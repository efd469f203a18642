/*
 * Reads, writes and deletes named JSON records through RecordFiles, either directly or on a
 * background worker. The direct calls wait for queued work first, so they see what it wrote. The
 * asynchronous ones share one queue, and their results come back in the Events phase, in the order
 * in which they were started. A text that still waits for the save file is no failure here: it
 * only goes without the "Saved" line in the log.
 */
#include "core/save/save_system.h"

#include <future>

#include "core/async/background_worker.h"
#include "core/save/record_files.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Varnholt::Framework::Core {
namespace {

using FailureHandler = std::function<void(std::exception_ptr)>;

// Runs file work in the background, and what follows each piece of it in a later frame on the main thread.
class AsyncQueue {
public:
    AsyncQueue() {
        World::Attach(Phase::Events, [this] { DeliverFinished(); });
    }

    // The work returns its own continuation. An exception from either goes to the failure handler.
    void Start(std::function<Action()> work, FailureHandler fail) {
        // A packaged task can only be moved; behind a shared pointer, the lambda that runs it can
        // be copied. It also carries an exception from the work into the future.
        const auto job = std::make_shared<std::packaged_task<Action()>>(std::move(work));
        // Queued before it is posted: the handler may own what the work points at, so it must be
        // in place before the worker can run. The list has no lock, so Start belongs on the thread
        // that delivers.
        pending.push_back({job->get_future(), std::move(fail)});
        worker.Post([job] { (*job)(); });
    }

    void WaitUntilIdle() { worker.WaitUntilIdle(); }

private:
    struct Pending {
        std::future<Action> continuation;
        FailureHandler fail;

        // A wait of zero only polls, so a slow disk doesn't hold up the frame.
        bool IsReady() const { return continuation.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    };

    // Stops at the first unfinished entry, which keeps the order of the starts. An entry leaves
    // the list before its continuation runs, so one that throws isn't run again, and one that
    // starts new work finds the list consistent.
    void DeliverFinished() {
        while (!pending.empty() && pending.front().IsReady()) {
            Pending finished = std::move(pending.front());
            pending.pop_front();
            try {
                // get() rethrows what the work threw; the second call runs the continuation. Both
                // end in the same handler.
                finished.continuation.get()();
            } catch (...) {
                finished.fail(std::current_exception());
            }
        }
    }

    std::deque<Pending> pending;
    // Declared after the list so that it is destroyed first, while the handlers, and what they
    // keep alive for the work, still exist.
    BackgroundWorker worker;
};
Static<AsyncQueue> queue;

// The folder, once earlier asynchronous work on it has ended.
RecordFiles& SettledFiles() {
    // Waits for the file work only; its continuations still come in a later frame. Without a queue
    // there is nothing to wait for, and none is made.
    if (queue.Exists()) queue->WaitUntilIdle();
    return *RecordFiles::Shared();
}

std::string PathOf(std::string_view fileName) {
    return Device().files->PathOf(std::string(fileName) + ".json");
}

void LogSavedAsync(std::string_view fileName) {
    Log::Info("[SaveSystem] Saved Async: {}", PathOf(fileName));
}

}  // namespace

const std::string& SaveSystem::RootPath() {
    return Device().files->Folder();
}

bool SaveSystem::Exists(std::string_view fileName) {
    return SettledFiles().Exists(PathOf(fileName));
}

void SaveSystem::Delete(std::string_view fileName) {
    if (SettledFiles().Delete(PathOf(fileName))) Log::Info("[SaveSystem] Deleted: {}", PathOf(fileName));
}

void SaveSystem::SetAsideUnreadable(std::string_view fileName, std::string_view problem) {
    const std::string path = PathOf(fileName);
    // SetAside throws when the disk refuses; KeepAside logs that, so the caller goes on.
    KeepAside(path, problem, [&path] { return SettledFiles().SetAside(path); });
}

std::optional<std::string> SaveSystem::Read(std::string_view fileName) {
    return SettledFiles().Read(PathOf(fileName));
}

void SaveSystem::Write(std::string_view fileName, const std::string& text) {
    if (SettledFiles().Write(PathOf(fileName), text)) Log::Info("[SaveSystem] Saved: {}", PathOf(fileName));
}

void SaveSystem::WriteDefault(std::string_view fileName, const std::string& text) {
    Write(fileName, text);
    Log::Info("[SaveSystem] File missing. Auto-created default file: {}.json", fileName);
}

Task<> SaveSystem::WriteAsync(std::string_view fileName, std::string text) {
    const Task<> task;
    // Shared() is for the main thread only, so the pointer is taken here and carried along. The
    // name is copied because the caller's view may be gone when the work runs.
    const auto work = [task, records = RecordFiles::Shared(), name = std::string(fileName),
                       text = std::move(text)]() -> Action {
        const bool isWritten = records->Write(PathOf(name), text);
        // Completing the task here, not in the work, resumes its waiters on the main thread. It
        // completes even where the text still waits for the save file.
        return [task, name, isWritten] {
            if (isWritten) LogSavedAsync(name);
            task.Complete();
        };
    };
    queue->Start(work, [task](std::exception_ptr failure) { task.Fail(failure); });
    return task;
}

void SaveSystem::ReadOrWriteAsync(std::string_view fileName, std::string defaultText,
                                  std::function<void(const std::optional<std::string>&)> complete,
                                  FailureHandler fail) {
    // The callback holds the caller's record, which only the main thread may copy or destroy: `fail` keeps it alive
    // there, and the work merely points at it.
    const auto owned = std::make_shared<decltype(complete)>(std::move(complete));
    const auto work = [done = owned.get(), records = RecordFiles::Shared(), name = std::string(fileName),
                       text = std::move(defaultText)]() -> Action {
        // A stored text goes to the callback and the default is left unused. With no record, the
        // default is written and the callback gets nullopt, not the default's text, which tells
        // the caller that nothing was stored.
        if (auto stored = records->Read(PathOf(name))) return [done, stored] { (*done)(stored); };
        const bool isWritten = records->Write(PathOf(name), text);
        return [done, name, isWritten] {
            if (isWritten) LogSavedAsync(name);
            Log::Info("[SaveSystem] File missing. Auto-created default file (Async): {}.json", name);
            (*done)(std::nullopt);
        };
    };
    // `fail` also receives what the callback itself throws, not just failures of the disk.
    queue->Start(work, [owned, fail = std::move(fail)](std::exception_ptr failure) { fail(failure); });
}

}  // namespace Varnholt::Framework::Core
