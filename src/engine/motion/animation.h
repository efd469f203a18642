// What stands behind a Tween handle: the time line of one tween or sequence. Internal to this folder.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/motion/animation_curve.h"
#include "engine/motion/tween.h"

namespace engine::motion {

class Animation : public Tracked {
public:
    // Hands a new animation to the runner.
    static Tween Launch(std::unique_ptr<Animation> animation);

    double Length() const;  // of all loops; infinite for a tween without end
    virtual bool IsOrphaned() const;

    // Moves forward to a time counted from the end of the delay, with callbacks. True once the end is reached.
    bool Advance(double time);
    // Shows an earlier time without callbacks, for a sequence that loops or plays backwards.
    void Scrub(double time);
    void Rewind();

    void Tick();
    void Kill(bool complete);
    virtual void Discard() { Retire(); }

    double duration = 0;  // of one loop
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::optional<AnimationCurve> curve;
    bool isUnscaled = false;
    bool isRelative = false;
    bool isPaused = false;
    Handle target;
    Handle owner;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    float Eased(double progress) const;

private:
    virtual void Begin() {}
    virtual void Show(double timeInLoop, int loop, bool isForward) = 0;
    virtual void BeginLoop(bool /*isForward*/) {}

    bool IsBackward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void ShowLoop(int loop, double time, bool withCallbacks);
    void Notify(const Action& callback);

    double elapsed = 0;
    int loopsDone = 0;
    bool hasBegun = false;
    bool isStarted = false;
    bool isFinished = false;
};

// Up to four numbers that move from a start value along a shape.
class ValueAnimation final : public Animation {
public:
    using Shape = std::function<Vec4(Vec4 start, Vec4 end, float t)>;

    bool IsOrphaned() const override;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Shape shape;  // a straight line when empty
    Vec4 end;
    Handle subject;  // what get and set touch
    bool takesShortestTurn = false;

private:
    void Begin() override;
    void Show(double timeInLoop, int loop, bool isForward) override;

    Vec4 start;
};

class SequenceAnimation final : public Animation {
public:
    SequenceAnimation() { ease = Ease::Linear; }

    void Add(double time, Animation& running);
    void Add(double time, Action callback);
    bool IsOrphaned() const override;
    void Discard() override;

    double lastInsertTime = 0;

private:
    struct Entry {
        double time = 0;
        std::unique_ptr<Animation> animation;
        Action callback;
        bool isDone = false;
    };

    void Place(Entry entry, double length);
    void Show(double timeInLoop, int loop, bool isForward) override;
    void BeginLoop(bool isForward) override;

    std::vector<Entry> entries;  // in order of time
};

// Every tween and sequence that plays by itself. One that moved into a sequence leaves a null behind.
std::vector<std::unique_ptr<Animation>>& Running();

}  // namespace engine::motion
