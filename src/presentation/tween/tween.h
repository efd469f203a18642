// The tween runner: it advances one table of cases for each update method, and hosts the routines of static services.
// Cases that start before Init wait in their table until the runner exists.
#pragma once

#include <array>
#include <functional>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "presentation/tween/tween_case_collection.h"

namespace Varnholt::Framework::Core {

class TweensHolder;
namespace SystemTweenCases {
class Condition;
}

using TweenFloatCallback = std::function<void(float value)>;
using TweenColorCallback = std::function<void(Color color)>;
using TweenConditionCallback = std::function<void(SystemTweenCases::Condition& tweenCase)>;

class Tween final : public Component {
public:
    static constexpr int TWEEN_UPDATE = 0;
    static constexpr int TWEEN_FIXED_UPDATE = 1;
    static constexpr int TWEEN_LATE_UPDATE = 2;

    // The counts are the tables' first sizes.
    void Init(int tweensUpdateCount, int tweensFixedStepCount, int tweensLateFrameCount, bool systemLogs = false);

    // With a delay of 0 or less the callback runs at once and there is no case. With an owner, the call is dropped
    // once the owner is gone.
    static TweenCasePtr DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                    UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCasePtr DelayedCall(const Tracked* owner, float delay, SimpleCallback callback,
                                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);

    // These four have no target to end with: chain SetOwner when the callback captures a component.
    static TweenCasePtr DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                                float delay = 0, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::Update);
    static TweenCasePtr DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
    // Calls back on every pass, until the callback completes or kills the case.
    static TweenCasePtr DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                           UpdateMethod tweenType = UpdateMethod::Update);
    // Calls back on the table's next pass, which may be in this frame, or framesOffset passes after that.
    static TweenCasePtr NextFrame(SimpleCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                  UpdateMethod updateMethod = UpdateMethod::Update);

    // The routine survives scene loads. Without a runner it doesn't start, and the handle is empty.
    static RoutineHandle InvokeRoutine(Routine routine);
    static void StopCustomRoutine(const RoutineHandle& routine);

    // Every case that starts between the two calls joins the collection.
    static TweenCaseCollectionPtr BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    static void AddTween(const TweenCasePtr& tweenCase);
    static void MarkForKilling(TweenCase& tweenCase);

    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void Remove(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    // Stops the routines and empties the tables.
    static void DestroyObject();
    static void UnloadStatic();

    static std::array<TweensHolder, 3>& Tweens();

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
};

}  // namespace Varnholt::Framework::Core
