/*
 * Plays tweens and sequences. Each frame the runner ticks its list; Tick turns frame time into
 * time since the delay, and Advance plays the loops, fires the callbacks and draws through the
 * virtual Show. A value animation's Show sets a value, while a sequence's Show drives child
 * animations that it took out of the runner's list. Discarded animations stay in the list until
 * the runner's tick has gone through it, so callbacks may kill any of them.
 */
#include "engine/motion/animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace engine::motion {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();
constexpr double kTimeSlack = 1e-5;  // frame lengths don't add up exactly

struct Runner {
    Runner() {
        World::Attach(Phase::Animation, [this] { Tick(); });
    }

    void Tick() {
        // By index: callbacks start new tweens, which wait for the next frame.
        for (size_t i = 0, count = animations.size(); i < count; ++i) {
            if (animations[i]) animations[i]->Tick();
        }
        // Erasing waits until after the loop, so that indices hold and no animation is destroyed
        // inside its own Tick.
        std::erase_if(animations, [](const auto& animation) { return !animation || !animation->Id().IsAlive(); });
    }

    std::vector<std::unique_ptr<Animation>> animations;
};
Static<Runner> runner;

// A handle that was never set isn't gone, so a tween without target or owner plays on.
bool IsGone(Handle handle) {
    return handle != Handle{} && !handle.IsAlive();
}

}  // namespace

std::vector<std::unique_ptr<Animation>>& Running() {
    return runner->animations;
}

Tween Animation::Launch(std::unique_ptr<Animation> animation) {
    return Tween(*Running().emplace_back(std::move(animation)));
}

double Animation::Length() const {
    return loops == kForever ? kEndless : duration * loops;
}
bool Animation::IsOrphaned() const {
    return IsGone(target) || IsGone(owner);
}

float Animation::Eased(double progress) const {
    const auto t = static_cast<float>(progress);
    if (!curve) return Evaluate(ease, t, overshoot);
    // Progress is stretched over the curve's keys: with the last key at time 2, progress 0.5 reads
    // the curve at 1.
    return curve->keys.empty() ? t : curve->Evaluate(t * curve->keys.back().time);
}

void Animation::Tick() {
    if (IsOrphaned()) Discard();
    if (!Id().IsAlive() || isPaused) return;

    elapsed += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed + kTimeSlack < delay) return;
    try {
        // Time past the delay isn't lost: a delay of 0.5 and 0.52 elapsed start the tween at 0.02.
        // Advance has already completed it, so Kill needn't.
        if (Advance(std::max(elapsed - delay, 0.0))) Kill(false);
    } catch (...) {
        Log::CurrentException();
        Discard();
    }
}

bool Animation::Advance(double time) {
    if (isFinished || !Id().IsAlive()) return isFinished;
    if (!std::exchange(isStarted, true)) {
        Notify(onStart);
        if (!Id().IsAlive()) return false;
        // Runs after onStart, so the start value includes what that callback changed. hasBegun
        // survives Rewind; otherwise a relative end would grow with each replay.
        if (!std::exchange(hasBegun, true)) Begin();
    }

    // Every loop that ends within this step is played to its end, so that none loses its callbacks.
    bool isAtEnd = false;
    // With a duration of 1, three loops and a jump to 2.5, this shows the ends of loops 0 and 1,
    // and the line after the loop shows loop 2 at 0.5.
    while (Id().IsAlive() && time + kTimeSlack >= duration * (loopsDone + 1)) {
        ShowLoop(loopsDone, duration, true);
        isAtEnd = ++loopsDone == loops;
        Notify(onStepComplete);
        if (isAtEnd || !Id().IsAlive()) break;
        BeginLoop(!IsBackward(loopsDone));
        if (duration <= 0 && loops == kForever) return false;  // a loop of no length runs once a frame
    }
    // The first loop skips the product because an endless sequence has an infinite duration, and
    // infinity times 0 is not a number.
    if (!isAtEnd && Id().IsAlive()) ShowLoop(loopsDone, loopsDone == 0 ? time : time - duration * loopsDone, true);

    // Set before the callbacks, so that a Kill(true) from one of them doesn't play the end again.
    isFinished = isAtEnd;
    Notify(onUpdate);
    if (isAtEnd) Notify(onComplete);
    return isAtEnd;
}

void Animation::ShowLoop(int loop, double time, bool withCallbacks) {
    time = Clamp(time, 0.0, duration);
    // In a backward loop of duration 2, time 0.5 shows 1.5.
    Show(IsBackward(loop) ? duration - time : time, loop, withCallbacks && !IsBackward(loop));
}

void Animation::Scrub(double time) {
    if (!hasBegun || !Id().IsAlive()) return;
    time = Clamp(time, 0.0, Length());
    // A time on a boundary belongs to the loop that ends there: with duration 1, time 2 is the end
    // of loop 1 and not the start of loop 2.
    const int loop = duration > 0 ? std::max(static_cast<int>(std::ceil(time / duration)) - 1, 0) : 0;
    ShowLoop(loop, loop == 0 ? time : time - duration * loop, false);
}

void Animation::Rewind() {
    Scrub(0);
    BeginLoop(true);
    loopsDone = 0;
    isStarted = isFinished = false;
}

void Animation::Notify(const Action& callback) {
    // Checked on both sides of the call, since the callback itself may destroy the target or
    // owner.
    if (IsOrphaned()) Discard();
    if (!callback || !Id().IsAlive()) return;
    Guarded(callback);
    if (IsOrphaned()) Discard();
}

void Animation::Kill(bool complete) {
    // An endless animation has no end to jump to, so it just stops.
    if (complete && !IsOrphaned() && std::isfinite(Length())) Advance(Length());
    // Read before Discard retires the id; a second Kill finds it dead and doesn't repeat onKill.
    const bool mayNotify = Id().IsAlive() && !IsOrphaned();
    Discard();
    if (mayNotify && onKill) Guarded(onKill);
}

bool ValueAnimation::IsOrphaned() const {
    return Animation::IsOrphaned() || IsGone(subject);
}

void ValueAnimation::Begin() {
    start = get();
    if (isRelative) {
        end += start;
    } else if (takesShortestTurn) {
        // Moves the start, not the end: from 350 to 10, a DeltaAngle of 20 makes the start -10.
        for (int axis = 0; axis < 3; ++axis) start[axis] = end[axis] - DeltaAngle(start[axis], end[axis]);
    }
}

void ValueAnimation::Show(double timeInLoop, int loop, bool) {
    const float t = Eased(duration > 0 ? timeInLoop / duration : 1);
    Vec4 value = shape ? shape(start, end, t) : t == 1 ? end : LerpUnclamped(start, end, t);
    // From 0 to 10, loop 2 adds 20 and so runs from 20 to 30.
    if (loopType == LoopType::Incremental) value += (end - start) * static_cast<float>(loop);
    set(value);
}

// Takes ownership and leaves a null in the runner's list. A tween that isn't in that list, such as
// one already in a sequence, is ignored. The delay moves into the entry's time because a child is
// never ticked.
void SequenceAnimation::Add(double time, Animation& running) {
    // The tween was nearly always made just now, so it is at the back.
    const auto slot = std::find_if(Running().rbegin(), Running().rend(),
                                   [&](const auto& candidate) { return candidate.get() == &running; });
    if (slot == Running().rend() || &running == this) return;
    Place({time + running.delay, std::move(*slot), {}}, running.Length());
}

void SequenceAnimation::Add(double time, Action callback) {
    Place({time, nullptr, std::move(callback)}, 0);
}

void SequenceAnimation::Place(Entry entry, double length) {
    duration = std::max(duration, entry.time + length);
    // Goes behind entries of the same time, within the slack, so those run in the order they were
    // added.
    const auto position = std::ranges::upper_bound(entries, entry.time + kTimeSlack, {}, &Entry::time);
    entries.insert(position, std::move(entry));
}

bool SequenceAnimation::IsOrphaned() const {
    return Animation::IsOrphaned() || std::ranges::any_of(entries, [](const Entry& entry) {
               return entry.animation && !entry.isDone && entry.animation->IsOrphaned();
           });
}

void SequenceAnimation::Discard() {
    Animation::Discard();
    for (const Entry& entry : entries) {
        if (entry.animation) entry.animation->Discard();
    }
}

void SequenceAnimation::Show(double timeInLoop, int, bool isForward) {
    const bool isEased = (curve || ease != Ease::Linear) && duration > 0 && std::isfinite(duration);
    const double time = isEased ? Eased(timeInLoop / duration) * duration : timeInLoop;

    if (!isForward) {
        // Latest first, so that where tweens share a value the earliest has the last word.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            Animation* animation = entry->animation.get();
            // Children that ended before this time keep their end value; those not yet begun are
            // clamped to their start.
            if (animation && !animation->IsOrphaned() && time <= entry->time + animation->Length()) {
                animation->Scrub(time - entry->time);
            }
        }
        return;
    }
    // Indexed afresh after each call, since a callback may insert entries or kill the sequence.
    for (size_t i = 0; i < entries.size() && entries[i].time <= time + kTimeSlack && Id().IsAlive(); ++i) {
        if (entries[i].isDone) continue;
        if (Animation* animation = entries[i].animation.get()) {
            const bool isDone = animation->IsOrphaned() || animation->Advance(std::max(time - entries[i].time, 0.0));
            entries[i].isDone = isDone;
        } else {
            entries[i].isDone = true;
            Guarded(entries[i].callback);
            if (IsOrphaned()) Discard();
        }
    }
}

void SequenceAnimation::BeginLoop(bool isForward) {
    if (!isForward) return;
    // Latest first again, so a shared value returns to the earliest tween's start.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        entry->isDone = false;
        if (entry->animation && !entry->animation->IsOrphaned()) entry->animation->Rewind();
    }
}

}  // namespace engine::motion
