/*
 * Drives a frame through a fixed order of calls. Step moves the clock and applies scene changes,
 * then alternates between the lifecycle's ticks, the scheduler's routines and the calls that
 * modules attached to a phase. All of them share the one clock in Time, whose deltas the fixed
 * steps borrow and then hand back.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Static<std::array<Event<>, static_cast<size_t>(Phase::Draw) + 1>> phases;

void Run(Phase phase) {
    (*phases)[static_cast<size_t>(phase)]();
}

}  // namespace

World::World() {
    Time::clock = {};
}

World::~World() {
    // Objects go first, while the statics that their teardown may use still hold their state.
    Lifecycle::DestroyEverything();
    StaticBase::ResetAll();
    Time::clock = {};
}

void World::Attach(Phase phase, Action call) {
    (*phases)[static_cast<size_t>(phase)].Add([call = std::move(call)] { Guarded(call); });
}

void World::Step(double seconds) {
    AdvanceClock(seconds);
    Scenes::AdvanceLoads();
    Lifecycle::StartPending();
    Run(Phase::Input);
    Run(Phase::Events);
    RunFixedSteps();
    Lifecycle::Run(Lifecycle::Tick::Frame);
    Scheduler::Resume(Scheduler::Moment::Frame);
    Run(Phase::Animation);
    Lifecycle::Run(Lifecycle::Tick::Late);
    Run(Phase::Effects);
    Scheduler::Resume(Scheduler::Moment::EndOfFrame);
    Lifecycle::StartPending();  // so that nothing is drawn before it has started
    Lifecycle::Collect();
    Run(Phase::Layout);
    Run(Phase::Draw);
}

void World::AdvanceClock(double seconds) {
    Time::Clock& clock = Time::clock;
    const double real = std::max(seconds, 0.0);
    // Only scaled time is capped: a long stall moves unscaledNow in full, but now by at most
    // kMaxDelta times the scale.
    const double scaled = std::min<double>(real, Time::kMaxDelta) * clock.scale;
    clock.unscaledDelta = static_cast<float>(real);
    clock.delta = static_cast<float>(scaled);
    clock.unscaledNow += real;
    clock.now += scaled;
    ++clock.frame;
}

void World::RunFixedSteps() {
    Time::Clock& clock = Time::clock;
    const Time::Clock frame = clock;
    // With a fixedDelta of 0.02, fixedNow at 0 and now at 0.05, two steps run and 0.01 is left for
    // later frames.
    while (clock.fixedNow + clock.fixedDelta <= clock.now) {
        clock.fixedNow += clock.fixedDelta;
        clock.delta = clock.fixedDelta;
        // At scale 0.5 a step of 0.02 covers 0.04 of real time. A scale of 0 has no such answer
        // and would divide by zero.
        clock.unscaledDelta = frame.scale > 0 ? clock.fixedDelta / frame.scale : clock.fixedDelta;
        Lifecycle::Run(Lifecycle::Tick::Fixed);
        Run(Phase::FixedStep);
        Scheduler::Resume(Scheduler::Moment::FixedStep);
    }
    // Only the two deltas are put back, so a scale changed during a step stays changed.
    clock.delta = frame.delta;
    clock.unscaledDelta = frame.unscaledDelta;
}

void World::NotifyFocus(bool hasFocus) {
    Lifecycle::NotifyFocus(hasFocus);
}
void World::NotifyPause(bool isPaused) {
    Lifecycle::NotifyPause(isPaused);
}

}  // namespace engine
