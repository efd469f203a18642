/*
 * Implements the handles through which callers set up and steer animations. Setters write one or
 * more fields through With, skip an empty reference and return a handle, so calls can be chained.
 * Sequence methods work out a time and pass the tween or callback to the sequence's time line,
 * while the free functions search the runner's list.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/motion/animation.h"

namespace engine::motion {
namespace {

template <class Field, class Value>
Tween With(const Ref<Animation>& animation, Field Animation::*field, Value value) {
    if (animation) (*animation).*field = std::move(value);
    return Tween(animation);
}

// The cast is unchecked, so the reference must come from a Sequence.
SequenceAnimation* TimeLine(const Ref<Animation>& animation) {
    return static_cast<SequenceAnimation*>(animation.Get());
}

template <class Test>
void KillWhere(Test test, bool complete) {
    // What the callbacks start meanwhile is spared.
    for (size_t i = 0, count = Running().size(); i < count; ++i) {
        // Kill leaves the list's slots in place, so the index stays valid even when callbacks add
        // tweens.
        Animation* animation = Running()[i].get();
        if (animation && test(*animation)) animation->Kill(complete);
    }
}

}  // namespace

bool Tween::IsPlaying() const {
    return animation && !animation->isPaused;
}
// Covers all loops but not the delay; infinite for an endless tween.
float Tween::Duration() const {
    return animation ? static_cast<float>(animation->Length()) : 0;
}

Tween Tween::SetDelay(float seconds) const {
    return With(animation, &Animation::delay, std::max(seconds, 0.f));
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    // A curve takes precedence over the ease, so an old one has to go for the new ease to show.
    With(animation, &Animation::curve, std::nullopt);
    With(animation, &Animation::overshoot, overshoot);
    return With(animation, &Animation::ease, ease);
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return With(animation, &Animation::curve, curve);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    With(animation, &Animation::loopType, type);
    // A negative count loops forever, and 0 counts as 1.
    return With(animation, &Animation::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With(animation, &Animation::isUnscaled, unscaled);
}
Tween Tween::SetRelative() const {
    // Read once, when the tween first begins to play; setting it later changes nothing.
    return With(animation, &Animation::isRelative, true);
}
Tween Tween::SetTarget(const Tracked& target) const {
    // Keeps only the id. The tween ends when the target is gone, and Kill and IsTweening find it
    // by this id.
    return With(animation, &Animation::target, target.Id());
}
Tween Tween::SetOwner(const Tracked& owner) const {
    // Also ends the tween when it is gone, but isn't matched by Kill or IsTweening.
    return With(animation, &Animation::owner, owner.Id());
}

Tween Tween::OnStart(Action callback) const {
    return With(animation, &Animation::onStart, std::move(callback));
}
Tween Tween::OnUpdate(Action callback) const {
    return With(animation, &Animation::onUpdate, std::move(callback));
}
Tween Tween::OnStepComplete(Action callback) const {
    return With(animation, &Animation::onStepComplete, std::move(callback));
}
Tween Tween::OnComplete(Action callback) const {
    return With(animation, &Animation::onComplete, std::move(callback));
}
Tween Tween::OnKill(Action callback) const {
    return With(animation, &Animation::onKill, std::move(callback));
}

void Tween::Pause() const {
    With(animation, &Animation::isPaused, true);
}
void Tween::Play() const {
    With(animation, &Animation::isPaused, false);
}

void Tween::Kill(bool complete) const {
    if (animation) animation->Kill(complete);
}

Sequence Sequence::Create() {
    Sequence sequence;
    // Launch returns a plain Tween, so only the base part of the sequence is assigned.
    static_cast<Tween&>(sequence) = Animation::Launch(std::make_unique<SequenceAnimation>());
    return sequence;
}

Sequence Sequence::Append(Tween tween) const {
    // Starts at the end of one loop so far: after a tween of 1 second with a delay of 0.5, the
    // next begins at 1.5.
    return animation ? Insert(static_cast<float>(animation->duration), tween) : *this;
}

Sequence Sequence::Join(Tween tween) const {
    return animation ? Insert(static_cast<float>(TimeLine(animation)->lastInsertTime), tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    if (animation && tween.IsActive()) {
        // Join lines up with the tween's start after its delay: inserted at 2 with a delay of 0.5,
        // it sets 2.5. The delay is fixed into the time line here, so it must be set before this
        // call.
        TimeLine(animation)->lastInsertTime = time + tween.animation->delay;
        TimeLine(animation)->Add(time, *tween.animation);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (animation) {
        // A Join after an interval starts together with the interval. The interval adds no entry,
        // only length.
        TimeLine(animation)->lastInsertTime = animation->duration;
        animation->duration += std::max(seconds, 0.f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    return animation ? InsertCallback(static_cast<float>(animation->duration), std::move(callback)) : *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    if (animation && callback) {
        TimeLine(animation)->lastInsertTime = time;
        TimeLine(animation)->Add(time, std::move(callback));
    }
    return *this;
}

Tween DelayedCall(float seconds, Action callback, bool unscaled) {
    // An empty sequence whose length is the wait. Killing it beforehand drops the callback, unless
    // the kill asks to complete.
    return Sequence::Create().AppendInterval(seconds).OnComplete(std::move(callback)).SetUnscaled(unscaled);
}

void Kill(const Tracked& target, bool complete) {
    // The id is copied because a callback may destroy the target during the search. Tweens inside
    // a sequence are no longer in the list, so only the sequence's own target counts.
    KillWhere([id = target.Id()](const Animation& animation) { return animation.target == id; }, complete);
}

bool IsTweening(const Tracked& target) {
    return std::ranges::any_of(Running(), [&](const auto& animation) {
        // Killed animations stay listed until the runner's next clean-up, so being in the list
        // isn't enough.
        return animation && animation->Id().IsAlive() && animation->target == target.Id();
    });
}

void KillAll() {
    KillWhere([](const Animation&) { return true; }, false);
}

}  // namespace engine::motion
