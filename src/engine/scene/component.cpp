/*
 * Ties a component to the scheduler and the lifecycle. Routines and delayed calls both become
 * coroutines owned by the component's Id, but in separate groups, so one can be stopped without
 * the other. hasScheduled spares a component that never started either the search through the
 * running routines.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

Routine CallOnce(float delay, Action call) {
    co_await Seconds(delay);
    call();
}

Routine CallForever(float delay, float interval, Action call) {
    co_await Seconds(delay);
    for (;;) {
        Guarded(call);
        // The interval counts from the frame of the last call, so missed calls aren't made up: 0.1
        // s with frames of 0.25 s gives one call a frame.
        co_await Seconds(interval);
    }
}

}  // namespace

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Lifecycle::Refresh({this});
}

void Component::Destroy() {
    Lifecycle::DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy()) {
        Log::Error("A routine can't start on \"{}\", which is inactive.", object->Name());
        return {};
    }
    // Release has already stopped this component's routines, so nothing would end a new one.
    if (!Id().IsAlive()) return {};
    hasScheduled = true;
    return Scheduler::Start(std::move(routine), Id(), Scheduler::Group::Routine);
}

void Component::StopAllRoutines() {
    if (hasScheduled) Scheduler::StopAll(Id(), Scheduler::Group::Routine);
}

RoutineHandle Component::CallAfter(float delay, Action call) {
    if (!Id().IsAlive()) return {};
    hasScheduled = true;
    return Scheduler::Start(CallOnce(delay, std::move(call)), Id(), Scheduler::Group::Call);
}

RoutineHandle Component::CallRepeating(float delay, float interval, Action call) {
    if (!Id().IsAlive()) return {};
    hasScheduled = true;
    return Scheduler::Start(CallForever(delay, interval, std::move(call)), Id(), Scheduler::Group::Call);
}

void Component::CancelCalls() {
    if (hasScheduled) Scheduler::StopAll(Id(), Scheduler::Group::Call);
}

// Runs only when not overridden, from within Lifecycle::Run, whose loop allows an entry to leave.
void Component::OnFixedUpdate() {
    Lifecycle::OptOut(*this, Lifecycle::Tick::Fixed);
}
void Component::OnUpdate() {
    Lifecycle::OptOut(*this, Lifecycle::Tick::Frame);
}
void Component::OnLateUpdate() {
    Lifecycle::OptOut(*this, Lifecycle::Tick::Late);
}

}  // namespace engine
