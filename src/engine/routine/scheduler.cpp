/*
 * Runs coroutines across frames. Start wraps a Routine in a RunningRoutine, adds it to running and
 * runs it until a co_await reaches Wait::await_suspend, which stores the coroutine and its wait in
 * the routine that executing points to. Resume then runs those due at one moment of the frame.
 * Stopped routines stay in the list, marked as over, until Resume erases them after its loop, so
 * indexes hold meanwhile.
 */
#include "engine/routine/scheduler.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"

namespace engine {
namespace {

// Frame lengths don't add up exactly; without this, half a second at 60 frames a second could take 31 frames.
constexpr double kTimeSlack = 1e-5;

Static<std::vector<std::unique_ptr<RunningRoutine>>> running;
RunningRoutine* executing = nullptr;

}  // namespace

class RunningRoutine : public Tracked {
public:
    RunningRoutine(Routine started, Handle owner, Scheduler::Group group)
        : owner(owner), group(group), routine(std::move(started)), resumePoint(routine->frame) {}

    bool IsOver() const { return !routine; }

    void Suspend(std::coroutine_handle<> point, const Wait& reason) {
        resumePoint = point;
        wait = reason;
        suspendedInFrame = Time::FrameCount();
        // A wait of 0.5 s begun at 10 is due at 10.49999, so a frame at 10.499995 still counts.
        dueAt = (wait.kind == Wait::Kind::Scaled ? Time::Now() : Time::UnscaledNow()) + wait.seconds - kTimeSlack;
    }

    void RunIfDue(Scheduler::Moment moment) {
        try {
            if (!IsOver() && IsDue(moment) && !IsOver()) Run();  // a condition may itself stop the routine
        } catch (...) {
            Log::CurrentException();
            Stop();
        }
    }

    void Run() {
        // A routine can start another from its own body. Without putting outer back, its next wait
        // would be stored in the wrong routine.
        RunningRoutine* const outer = std::exchange(executing, this);
        isExecuting = true;
        resumePoint.resume();
        isExecuting = false;
        executing = outer;

        // The promise kept any exception; await_resume throws it again here, inside Guarded, once
        // executing is restored.
        Guarded([this] { routine->await_resume(); });
        if (routine->frame.done() || !Id().IsAlive()) Stop();
    }

    void Stop() {
        Retire();
        // A coroutine's frame must not be destroyed while it runs, so a routine that stops itself
        // is only retired here. Run calls Stop again when control is back.
        if (!isExecuting) routine.reset();
    }

    const Handle owner;
    const Scheduler::Group group;

private:
    bool IsDue(Scheduler::Moment moment) const {
        using enum Wait::Kind;
        if (wait.kind == FixedStep) return moment == Scheduler::Moment::FixedStep;
        if (wait.kind == EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
        // Seconds(0) begun in frame 7 is therefore not over before frame 8.
        if (moment != Scheduler::Moment::Frame || suspendedInFrame == Time::FrameCount()) return false;
        if (wait.kind == Scaled) return Time::Now() >= dueAt;
        if (wait.kind == Unscaled) return Time::UnscaledNow() >= dueAt;
        return wait.kind == Frame || wait.isOver(wait.context);
    }

    std::optional<Routine> routine;
    std::coroutine_handle<> resumePoint;  // in the innermost awaited routine
    Wait wait;
    double dueAt = 0;
    int64_t suspendedInFrame = 0;
    bool isExecuting = false;
};

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    executing->Suspend(routine, *this);
}

void RoutineHandle::Stop() const {
    if (routine) routine->Stop();
}

RoutineHandle Scheduler::Start(Routine routine, Handle owner, Group group) {
    RunningRoutine& started =
        *running->emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner, group));
    started.Run();
    return RoutineHandle(started);
}

void Scheduler::StopAll(Handle owner, Group group) {
    // By index, here and below: what a routine does, even as it is destroyed, can start another.
    for (size_t i = 0; i < running->size(); ++i) {
        RunningRoutine& routine = *(*running)[i];
        if (routine.owner == owner && routine.group == group) routine.Stop();
    }
}

void Scheduler::Resume(Moment moment) {
    // With count fixed beforehand, a routine started during the loop is first looked at in the
    // next Resume.
    for (size_t i = 0, count = running->size(); i < count; ++i) (*running)[i]->RunIfDue(moment);
    std::erase_if(*running, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace engine
