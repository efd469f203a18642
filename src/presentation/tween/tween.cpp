/*
 * Keeps the static state behind the runner: three tables of cases, the registered runner and the
 * collection that is open for joining. A factory builds a case and calls Start, which comes back
 * through AddTween into the table for the case's update method. The component's update hooks then
 * advance one table apiece, and finished or killed cases drop out there. The tables exist before
 * Init, so a case may start earlier, but nothing advances until a runner has registered itself.
 */
#include "presentation/tween/tween.h"

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "presentation/tween/cases/system_tween_cases.h"
#include "presentation/tween/tweens_holder.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr int SLOTS_BEFORE_INIT = 50;

struct State {
    Ref<Tween> instance;
    // The position in this array is the numeric value of UpdateMethod and of the TWEEN constants,
    // so all three must keep the same order.
    std::array<TweensHolder, 3> tweens{{{SLOTS_BEFORE_INIT, UpdateMethod::Update},
                                        {SLOTS_BEFORE_INIT, UpdateMethod::FixedStep},
                                        {SLOTS_BEFORE_INIT, UpdateMethod::LateFrame}}};
    TweenCaseCollectionPtr activeTweenCaseCollection;
    bool isActiveTweenCaseCollectionEnabled = false;
};
Static<State> state;

TweensHolder& Table(UpdateMethod updateMethod) {
    return state->tweens.at(static_cast<std::size_t>(updateMethod));
}

void AdvanceTable(const Tween& runner, int index) {
    // A component that is not the registered runner does nothing here, so it can't advance a table
    // a second time.
    if (state->instance.Get() == &runner) state->tweens[index].Update(Time::Delta(), Time::UnscaledDelta());
}

void ForEveryCase(void (TweenCase::*function)()) {
    for (TweensHolder& table : state->tweens) table.ForEach(function);
}

void UnloadTables() {
    for (TweensHolder& table : state->tweens) table.Unload();
}

}  // namespace

void Tween::Init(int tweensUpdateCount, int tweensFixedStepCount, int tweensLateFrameCount, bool /*systemLogs*/) {
    state->instance = this;
    Object().KeepAcrossLoads();
    // Cases that started earlier survive this, because Allocate never cuts a table below the cases
    // it holds. A count of 0 is therefore valid too.
    state->tweens[TWEEN_UPDATE].Allocate(tweensUpdateCount);
    state->tweens[TWEEN_FIXED_UPDATE].Allocate(tweensFixedStepCount);
    state->tweens[TWEEN_LATE_UPDATE].Allocate(tweensLateFrameCount);
}

TweenCasePtr Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    if (delay <= 0) {
        if (callback) callback();
        return nullptr;
    }
    // The wait is the case's duration, not its delay. A case completes on the pass where its
    // duration runs out, while the pass that uses up a delay only ends the waiting, so completion
    // would come one pass later.
    return std::make_shared<SystemTweenCases::Default>()
        ->OnComplete(std::move(callback))
        ->Start({delay, 0, unscaledTime, tweenType});
}

TweenCasePtr Tween::DelayedCall(const Tracked* owner, float delay, SimpleCallback callback, bool unscaledTime,
                                UpdateMethod tweenType) {
    // With a delay of 0 or less the callback has already run and the owner is not consulted.
    // Otherwise the owner must not be null, since SetOwner reads its id.
    const TweenCasePtr call = DelayedCall(delay, std::move(callback), unscaledTime, tweenType);
    return call ? call->SetOwner(owner) : nullptr;
}

TweenCasePtr Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback, float delay,
                            bool unscaledTime, UpdateMethod tweenType) {
    return std::make_shared<SystemTweenCases::Float>(startValue, resultValue, std::move(callback))
        ->Start({time, delay, unscaledTime, tweenType});
}

TweenCasePtr Tween::DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                            bool unscaledTime, UpdateMethod tweenType) {
    return std::make_shared<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback))
        ->Start({time, 0, unscaledTime, tweenType});
}

TweenCasePtr Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    // The duration is the largest float, so progress stays practically at 0 and the case doesn't
    // run out by itself.
    return std::make_shared<SystemTweenCases::Condition>(std::move(callback))
        ->Start(TweenTiming::Endless(0, unscaledTime, tweenType));
}

TweenCasePtr Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime, UpdateMethod updateMethod) {
    return std::make_shared<SystemTweenCases::NextFrame>(std::move(callback), framesOffset)
        ->Start(TweenTiming::Endless(0, unscaledTime, updateMethod));
}

RoutineHandle Tween::InvokeRoutine(Routine routine) {
    return state->instance ? state->instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

void Tween::StopCustomRoutine(const RoutineHandle& routine) {
    if (state->instance) routine.Stop();
}

TweenCaseCollectionPtr Tween::BeginTweenCaseCollection() {
    // Collections don't nest: a second call replaces the open one, which keeps its members but
    // gains no more.
    state->activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
    state->isActiveTweenCaseCollectionEnabled = true;
    return state->activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    state->activeTweenCaseCollection = nullptr;
    state->isActiveTweenCaseCollectionEnabled = false;
}

void Tween::AddTween(const TweenCasePtr& tweenCase) {
    Table(tweenCase->UpdateMethod()).AddTween(tweenCase);
    if (state->isActiveTweenCaseCollectionEnabled) state->activeTweenCaseCollection->AddTween(tweenCase);
}

void Tween::MarkForKilling(TweenCase& tweenCase) {
    // Only the table that holds the case takes the mark, even if its update method was changed after the start.
    for (TweensHolder& table : state->tweens) table.MarkForKilling(tweenCase);
}

void Tween::Pause(UpdateMethod tweenType) {
    Table(tweenType).ForEach(&TweenCase::Pause);
}

void Tween::Resume(UpdateMethod tweenType) {
    Table(tweenType).ForEach(&TweenCase::Resume);
}

void Tween::Remove(UpdateMethod tweenType) {
    // Killing deactivates the cases at once, but their slots are freed at the end of the table's
    // next pass.
    Table(tweenType).ForEach(&TweenCase::Kill);
}

void Tween::PauseAll() {
    ForEveryCase(&TweenCase::Pause);
}

void Tween::ResumeAll() {
    ForEveryCase(&TweenCase::Resume);
}

void Tween::RemoveAll() {
    ForEveryCase(&TweenCase::Kill);
}

void Tween::DestroyObject() {
    // The runner stays registered, so cases that start afterwards are still advanced.
    if (state->instance) state->instance->StopAllRoutines();
    UnloadTables();
}

void Tween::UnloadStatic() {
    // Cleared before the tables, so that code run by the destruction of callbacks can no longer
    // start a routine through InvokeRoutine.
    state->instance = nullptr;
    UnloadTables();
    EndTweenCaseCollection();
}

std::array<TweensHolder, 3>& Tween::Tweens() {
    return state->tweens;
}

void Tween::OnUpdate() {
    AdvanceTable(*this, TWEEN_UPDATE);
}

void Tween::OnFixedUpdate() {
    AdvanceTable(*this, TWEEN_FIXED_UPDATE);
}

void Tween::OnLateUpdate() {
    AdvanceTable(*this, TWEEN_LATE_UPDATE);
}

}  // namespace Varnholt::Framework::Core
