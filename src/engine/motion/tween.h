// The tween library for interface and game animation: handles to running tweens and sequences. The tweens
// themselves are made in tweens.h.
//
// A tween plays from the next animation phase, reads its start value when its delay is over, and is gone once it
// completes. It ends silently when its target or owner is destroyed, as does a sequence that holds it.
#pragma once

#include "engine/base/event.h"
#include "engine/motion/ease.h"
#include "engine/routine/routine.h"

namespace engine {
struct AnimationCurve;
}

namespace engine::motion {

class Animation;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// Every call on a tween that is over does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<Animation> animation) : animation(animation) {}

    bool IsActive() const { return static_cast<bool>(animation); }
    bool IsPlaying() const;
    float Duration() const;  // of all loops, without the delay

    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;  // inside a sequence, the sequence's time holds
    Tween SetRelative() const;                      // the end value is added to the start value
    Tween SetTarget(const Tracked& target) const;   // what Kill(target) finds it by
    Tween SetOwner(const Tracked& owner) const;     // for callbacks that capture something other than the target

    // Each replaces the callback set before.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnStepComplete(Action callback) const;  // after each loop
    Tween OnComplete(Action callback) const;
    Tween OnKill(Action callback) const;  // after completion too, but not when the target or owner is gone

    void Pause() const;
    void Play() const;
    // Completing jumps to the end and runs the callbacks; a tween without an end is only stopped.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // A routine can wait until the tween has completed or was killed.
    auto operator co_await() const {
        return Until([running = animation] { return !running; });
    }

private:
    friend class Sequence;

    Ref<Animation> animation;
};

// Tweens and callbacks on one time line. A tween handed to a sequence is set up first, and is then the sequence's
// to play and to kill.
class Sequence : public Tween {
public:
    Sequence() = default;  // no sequence: see Create
    static Sequence Create();

    Sequence Append(Tween tween) const;  // at the current end
    Sequence Join(Tween tween) const;    // with the start, after its delay, of whatever was added last
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float time, Action callback) const;
};

Tween DelayedCall(float seconds, Action callback, bool unscaled = true);

// These find tweens and sequences by their own target, not by the targets of the tweens inside a sequence.
void Kill(const Tracked& target, bool complete = false);
bool IsTweening(const Tracked& target);
void KillAll();

}  // namespace engine::motion
