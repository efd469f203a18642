// Tweens of an object's position, scale and rotation. Each reads its start value at the call, and ends silently when
// the object is destroyed.
//
//     TransformTweenCases::DOScale(icon, 1.2f, 0.3f);                // over 0.3 s
//     TransformTweenCases::DOScale(icon, 1.2f, {0.3f, 0.1f, true});  // after 0.1 s, on unscaled time
#pragma once

#include "engine/base/quaternion.h"
#include "presentation/tween/cases/tween_target.h"
#include "presentation/tween/tween_case.h"

namespace Varnholt::Framework::Core::TransformTweenCases {

// The axis that is turned toward the point.
enum class LookAtType : std::int32_t { Up, Right, Forward };

TweenCasePtr DOMove(TweenTarget target, Vec3 resultValue, const TweenTiming& timing);
// To where the other object is at the call.
TweenCasePtr DOMove(TweenTarget target, const SceneObject& destination, const TweenTiming& timing);
TweenCasePtr DOMoveX(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOMoveY(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOMoveZ(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOMoveXZ(TweenTarget target, float resultValueX, float resultValueZ, const TweenTiming& timing);

TweenCasePtr DOLocalMove(TweenTarget target, Vec3 resultValue, const TweenTiming& timing);
TweenCasePtr DOLocalMoveX(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOLocalMoveY(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOLocalMoveZ(TweenTarget target, float resultValue, const TweenTiming& timing);

TweenCasePtr DOScale(TweenTarget target, Vec3 resultValue, const TweenTiming& timing);
TweenCasePtr DOScale(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOScaleX(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOScaleY(TweenTarget target, float resultValue, const TweenTiming& timing);
TweenCasePtr DOScaleZ(TweenTarget target, float resultValue, const TweenTiming& timing);

// To the first scale and on to the second, each leg with its own time and easing.
TweenCasePtr DOPushScale(TweenTarget target, Vec3 firstScale, Vec3 secondScale, float firstTime, float secondTime,
                         Ease::Type firstEasing = Ease::Type::Linear, Ease::Type secondEasing = Ease::Type::Linear,
                         float delay = 0, bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
TweenCasePtr DOPushScale(TweenTarget target, float firstScale, float secondScale, float firstTime, float secondTime,
                         Ease::Type firstEasing = Ease::Type::Linear, Ease::Type secondEasing = Ease::Type::Linear,
                         float delay = 0, bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// From the least scale up to the greatest and back.
TweenCasePtr DOPingPongScale(TweenTarget target, float minValue, float maxValue, float time,
                             Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay = 0,
                             bool unscaledTime = false);

// Euler angles blend one by one, so 0 to 360 is a full turn; quaternions take the shorter way.
TweenCasePtr DORotate(TweenTarget target, Vec3 resultValue, const TweenTiming& timing);
TweenCasePtr DORotate(TweenTarget target, Quaternion resultValue, const TweenTiming& timing);
// The Euler form also ends when the object is switched off.
TweenCasePtr DOLocalRotate(TweenTarget target, Vec3 resultValue, const TweenTiming& timing);
TweenCasePtr DOLocalRotate(TweenTarget target, Quaternion resultValue, const TweenTiming& timing);
// Degrees per second of scaled time.
TweenCasePtr DORotateConstant(TweenTarget target, Vec3 rotationVector, const TweenTiming& timing);
TweenCasePtr DOLookAt(TweenTarget target, Vec3 point, const TweenTiming& timing);
TweenCasePtr DOLookAt2D(TweenTarget target, Vec3 point, LookAtType type, const TweenTiming& timing);

// The offsets move the control point away from the middle of the straight path.
TweenCasePtr DOBezierMove(TweenTarget target, Vec3 resultValue, float upOffset, float rightOffset, float forwardOffset,
                          const TweenTiming& timing);
TweenCasePtr DOBezierMove(TweenTarget target, Vec3 resultValue, Vec3 controlPoint1, const TweenTiming& timing);
TweenCasePtr DOBezierMove(TweenTarget target, Vec3 resultValue, Vec3 controlPoint1, Vec3 controlPoint2,
                          const TweenTiming& timing);
// The curve ends wherever the destination is at each pass.
TweenCasePtr DOBezierFollow(TweenTarget target, SceneObject& destination, float upOffset, float rightOffset,
                            float forwardOffset, const TweenTiming& timing);
// Chases at a steady speed, and snaps to the destination once within minimumDistance.
TweenCasePtr DoFollow(TweenTarget target, SceneObject& destination, float speed, float minimumDistance, float delay = 0,
                      bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Update);
// The shake grows with the eased state and ends where it began.
TweenCasePtr DOShake(TweenTarget target, float magnitude, const TweenTiming& timing);

// Moves in a straight line toward wherever the destination is at each pass.
class PositionTransform : public TweenCase {
public:
    PositionTransform(SceneObject& object, SceneObject& destination);
    bool Validate() override { return fromTransform && toTransform; }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

protected:
    Vec3 startPosition;
    Ref<SceneObject> fromTransform;
    Ref<SceneObject> toTransform;
};

}  // namespace Varnholt::Framework::Core::TransformTweenCases
