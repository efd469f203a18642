/*
 * Builds tweens for a scene object's position, scale and rotation. The public functions pass
 * timing, target and end values, directly or through an overload, to StartCase, which is told the
 * case type to build and returns the case. Plain blends are PropertyCase aliases over a getter and
 * setter; motions with a path, two legs or a moving goal are classes whose Invoke places the
 * object for the current pass. Start positions and control points are fixed when the case is
 * built, while a destination held by reference is read again at each pass.
 */
#include "presentation/tween/cases/transform_tween_cases.h"

#include <cmath>

#include "core/utils/bezier.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "presentation/tween/cases/property_case.h"

namespace Varnholt::Framework::Core::TransformTweenCases {
namespace {

using WorldPosition = Property<SceneObject, Vec3, &SceneObject::Position, &SceneObject::SetPosition>;
using LocalPosition = Property<SceneObject, Vec3, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using LocalScale = Property<SceneObject, Vec3, &SceneObject::LocalScale, &SceneObject::SetLocalScale>;
using WorldAngles = Property<SceneObject, Vec3, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles>;
using LocalAngles = Property<SceneObject, Vec3, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>;

// Lets a property stored as Euler angles be blended as a quaternion: Get converts on the way in
// and Set converts back. Angles picks world or local space, so one adapter serves both
// RotateQuaternion and LocalRotate.
template <class Angles>
struct AsQuaternion {
    using Object = SceneObject;
    using Value = Quaternion;
    static Value Get(const Object& object) { return Quaternion::Euler(Angles::Get(object)); }
    static void Set(Object& object, Value value) { Angles::Set(object, value.EulerAngles()); }
};

// Blends x and z together as a Vec2 whose y member carries the world z.
struct GroundPosition {
    using Object = SceneObject;
    using Value = Vec2;
    static Value Get(const Object& object) { return {object.Position().x, object.Position().z}; }
    // The height is read afresh at each write, so another change to y during the tween is kept. A
    // value of (3, 5) on an object at height 2 gives (3, 2, 5).
    static void Set(Object& object, Value value) { object.SetPosition({value.x, object.Position().y, value.y}); }
};

using Position = PropertyCase<WorldPosition>;
using PositionX = PropertyCase<PartOf<WorldPosition, &Vec3::x>>;
using PositionY = PropertyCase<PartOf<WorldPosition, &Vec3::y>>;
using PositionZ = PropertyCase<PartOf<WorldPosition, &Vec3::z>>;
using PositionXZ = PropertyCase<GroundPosition>;
using LocalMove = PropertyCase<LocalPosition>;
using LocalPositionX = PropertyCase<PartOf<LocalPosition, &Vec3::x>>;
using LocalPositionY = PropertyCase<PartOf<LocalPosition, &Vec3::y>>;
using LocalPositionZ = PropertyCase<PartOf<LocalPosition, &Vec3::z>>;
using Scale = PropertyCase<LocalScale>;
using ScaleX = PropertyCase<PartOf<LocalScale, &Vec3::x>>;
using ScaleY = PropertyCase<PartOf<LocalScale, &Vec3::y>>;
using ScaleZ = PropertyCase<PartOf<LocalScale, &Vec3::z>>;
using RotateAngle = PropertyCase<WorldAngles>;
using RotateQuaternion = PropertyCase<AsQuaternion<WorldAngles>, Quaternion::LerpUnclamped>;
using LocalRotate = PropertyCase<AsQuaternion<LocalAngles>, Quaternion::LerpUnclamped>;

class LocalRotateAngle final : public PropertyCase<LocalAngles> {
public:
    using PropertyCase::PropertyCase;
    // The reference is tested first, because ActiveSelf can't be asked of an object that is gone.
    bool Validate() override { return tweenObject && tweenObject->ActiveSelf(); }
};

// Runs two scale blends back to back inside one case. The legs carry their own easings, so Invoke
// works from State() and not EasedState(); an easing set on the case itself doesn't shape the
// motion.
class PushScale final : public Scale {
public:
    struct Leg {
        Vec3 scale;
        float time;
        Ease::Type easing;
    };

    // The second leg's scale goes to the base as the result, since that is where the whole motion
    // ends.
    PushScale(SceneObject& object, Leg first, Leg second) : Scale(object, second.scale), first(first), second(second) {}

    void Invoke(float /*deltaTime*/) override {
        // Turns the state back into seconds so that it can be compared with the leg times. With
        // legs of 0.2 s and 0.3 s, a state of 0.8 is 0.4 s, which falls in the second leg at (0.4
        // - 0.2) / 0.3, about 0.67.
        const float relativeState = Duration() * State();
        if (relativeState <= first.time) {
            Apply(startValue, first, InverseLerp(0, first.time, relativeState));
        } else {
            // Starts from the first leg's target and not from the current scale, so the join is
            // exact even when no pass fell on first.time.
            Apply(first.scale, second, InverseLerp(first.time, Duration(), relativeState));
        }
    }

private:
    // The blend is unclamped, so easings that leave the range 0 to 1, such as the back and elastic
    // ones, can overshoot the leg's scale.
    void Apply(Vec3 from, const Leg& leg, float progress) {
        tweenObject->SetLocalScale(LerpUnclamped(from, leg.scale, Ease::Interpolate(progress, leg.easing)));
    }

    Leg first;
    Leg second;
};

// The case's own easing is the rising one.
class PingPongScale final : public Scale {
public:
    // The base gets minValue as its result because the trip ends where it began. The motion also
    // starts from minValue, whatever scale the object had before. The falling easing is looked up
    // once here and not at each pass.
    PingPongScale(SceneObject& object, float minValue, float maxValue, Ease::Type negativeEasing)
        : Scale(object, Vec3(minValue)),
          minValue(minValue),
          maxValue(maxValue),
          negativeEaseFunction(Ease::GetFunction(negativeEasing)) {}

    void Invoke(float deltaTime) override {
        // Progress comes from the sum of the pass times and not from State(), so this has to run
        // once per pass, before halves is computed.
        totalTime += deltaTime;
        const float halfTime = Duration() * 0.5f;
        // A duration of zero would divide by zero below, so such a pass leaves the scale
        // untouched.
        if (halfTime <= 0) return;

        // Counts half trips: 0 to 1 rises and 1 to 2 falls. With a duration of 0.4 s and 0.3 s
        // gone, halves is 1.5, so the scale is halfway through the fall before easing.
        const float halves = totalTime / halfTime;
        tweenObject->SetLocalScale(
            halves <= 1 ? LerpUnclamped(minValue, maxValue, Interpolate(halves))
                        : LerpUnclamped(maxValue, minValue, negativeEaseFunction->Interpolate(halves - 1)));
    }

private:
    float minValue;
    float maxValue;
    float totalTime = 0;
    Ease::FunctionPtr negativeEaseFunction;
};

// Turns the object at a steady rate for as long as the case runs. The result slot holds a speed in
// degrees per second, and the start slot is left empty because nothing is blended.
class RotateConstant final : public TweenCaseFunction<SceneObject, Vec3> {
public:
    RotateConstant(SceneObject& object, Vec3 rotationVector) : TweenCaseFunction(object, {}, rotationVector) {}
    // The step uses Time::Delta() and not the pass's own delta, so the timing's choice of clock
    // doesn't change the turning speed. A speed of 90 on one axis over a 0.02 s frame turns 1.8
    // degrees.
    void Invoke(float /*deltaTime*/) override { tweenObject->Rotate(resultValue * Time::Delta()); }
    // The result is a speed, not an orientation, so there is no end state to set; the object keeps
    // the rotation of its last pass.
    void DefaultComplete() override {}
};

// Turns the object from its orientation at the call to face a fixed point. The base's start slot
// holds the position, so the starting orientation needs a field of its own.
class LookAt final : public TweenCaseFunction<SceneObject, Vec3> {
public:
    LookAt(SceneObject& object, Vec3 point)
        : TweenCaseFunction(object, object.Position(), point), startRotation(Quaternion::Euler(object.EulerAngles())) {}

    void Invoke(float /*deltaTime*/) override {
        // The direction is taken from the position at the call, so the target orientation stays
        // the same from pass to pass even if the object moves.
        const Quaternion looking = Quaternion::LookRotation(resultValue - startValue);
        tweenObject->SetEulerAngles(Quaternion::SlerpUnclamped(startRotation, looking, EasedState()).EulerAngles());
    }
    void DefaultComplete() override {
        // Completion measures from where the object is now, so after a move during the tween it
        // still ends facing the point.
        tweenObject->SetEulerAngles(Quaternion::LookRotation(resultValue - tweenObject->Position()).EulerAngles());
    }

private:
    Quaternion startRotation;
};

// Treats an object's rotation as one angle about z.
struct FlatAngle {
    using Object = SceneObject;
    using Value = float;
    static Value Get(const Object& object) { return object.EulerAngles().z; }
    // Writes zero to x and y, so a tilt the object had about those axes is lost at the first
    // write.
    static void Set(Object& object, Value value) { object.SetEulerAngles({0, 0, value}); }
};
using LookAt2D = PropertyCase<FlatAngle>;

// Starts at the middle of the straight path and adds the offsets: up along the world's y axis,
// right across the path, forward along it. From (0, 0, 0) to (0, 0, 10) with offsets up 2, right 1
// and forward 3, the result is (1, 2, 8).
Vec3 ControlPoint(Vec3 start, Vec3 end, float upOffset, float rightOffset, float forwardOffset) {
    const Vec3 path = end - start;
    // The rotation that takes the z axis onto the path also carries the x axis to the path's
    // right-hand side.
    const Vec3 right = Quaternion::FromToRotation({0, 0, 1}, path) * Vec3(1, 0, 0);
    return start + 0.5f * path + Vec3(0, upOffset, 0) + right * rightOffset + Normalized(path) * forwardOffset;
}

// Moves along a curve from the start position to the result. The base keeps both end points, and
// this class adds the control points and replaces the straight blend.
class BezierPosition final : public Position {
public:
    // With one control point the curve is quadratic, and controlPoint2 keeps its zero value
    // unread.
    BezierPosition(SceneObject& object, Vec3 result, Vec3 controlPoint1)
        : Position(object, result), controlPoint1(controlPoint1), isQuadratic(true) {}
    BezierPosition(SceneObject& object, Vec3 result, Vec3 controlPoint1, Vec3 controlPoint2)
        : Position(object, result), controlPoint1(controlPoint1), controlPoint2(controlPoint2), isQuadratic(false) {}

    void Invoke(float /*deltaTime*/) override {
        // Easing changes the pace along the curve and not its shape. The curve is drawn toward the
        // control point without reaching it: at t = 0.5 a quadratic curve gives it half the
        // weight, so a control point 2 above the middle lifts the path there by 1.
        const float t = EasedState();
        tweenObject->SetPosition(isQuadratic
                                     ? Bezier::EvaluateQuadratic(startValue, controlPoint1, resultValue, t)
                                     : Bezier::EvaluateCubic(startValue, controlPoint1, controlPoint2, resultValue, t));
    }

private:
    Vec3 controlPoint1;
    Vec3 controlPoint2{0};
    bool isQuadratic;
};

// Combines a curved path with a moving end point. Validation of both objects and the final snap to
// the destination come from PositionTransform.
class BezierFollow final : public PositionTransform {
public:
    BezierFollow(SceneObject& object, SceneObject& destination, Vec3 keyPoint1)
        : PositionTransform(object, destination), keyPoint1(keyPoint1) {}

    void Invoke(float /*deltaTime*/) override {
        // The start and key point stay as they were at the call; the end is read now, so the curve
        // bends after a moving destination.
        fromTransform->SetPosition(
            Bezier::EvaluateQuadratic(startPosition, keyPoint1, toTransform->Position(), EasedState()));
    }

private:
    Vec3 keyPoint1;
};

// Chases the destination by steps of speed and time, with no use of the eased state. Distance ends
// the chase, which is why DoFollow gives it endless timing.
class Follow final : public PositionTransform {
public:
    // The distance is squared once here, so the test at each pass needs no square root.
    Follow(SceneObject& object, SceneObject& destination, float speed, float minimumDistance)
        : PositionTransform(object, destination), minimumDistanceSqr(minimumDistance * minimumDistance), speed(speed) {}

    void Invoke(float deltaTime) override {
        const Vec3 goal = toTransform->Position();
        // MoveTowards stops at the goal and doesn't step past it. At speed 5 and a delta of 0.02
        // s, the step is at most 0.1 units.
        const Vec3 reached = MoveTowards(fromTransform->Position(), goal, speed * deltaTime);
        fromTransform->SetPosition(reached);
        // Measures what is left after the step. A minimum distance of 0.5 is stored as 0.25, so
        // 0.4 left gives 0.16 and completes; a minimum of 0 completes when a step lands on the
        // goal. Complete comes last so that this pass's SetPosition can't overwrite the final
        // position.
        if (Dot(goal - reached, goal - reached) <= minimumDistanceSqr) Complete();
    }

private:
    float minimumDistanceSqr;
    float speed;
};

// Passes the object's own position as the result, so the end of the shake is the place it started
// from.
class Shake final : public Position {
public:
    Shake(SceneObject& object, float magnitude) : Position(object, object.Position()), magnitude(magnitude) {}

    void Invoke(float /*deltaTime*/) override {
        // Offsets the start position and not the current one, so the jolts don't add up to a
        // drift. Normalizing leaves just the direction to chance: the length is magnitude times
        // the eased state, so 0.5 at state 0.4 gives 0.2.
        tweenObject->SetPosition(startValue + Normalized(Random::InsideUnitSphere()) * magnitude * EasedState());
    }

private:
    float magnitude;
};

}  // namespace

PositionTransform::PositionTransform(SceneObject& object, SceneObject& destination)
    : startPosition(object.Position()), fromTransform(object), toTransform(destination) {
    // The moving object is the case's parent; the destination is tracked through toTransform
    // alone.
    parentObject = object;
}

void PositionTransform::Invoke(float /*deltaTime*/) {
    // Blends from the fixed start to the destination's present position. Halfway through, a
    // destination that jumps from x = 10 to x = 20 shifts an object that started at 0 from 5 to
    // 10.
    fromTransform->SetPosition(LerpUnclamped(startPosition, toTransform->Position(), EasedState()));
}

void PositionTransform::DefaultComplete() {
    // Reads the destination once more, so the object lands on it even if it moved after the last
    // pass.
    fromTransform->SetPosition(toTransform->Position());
}

TweenCasePtr DOMove(TweenTarget target, Vec3 resultValue, const TweenTiming& timing) {
    return StartCase<Position>(timing, target.object, resultValue);
}

TweenCasePtr DOMoveX(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<PositionX>(timing, target.object, resultValue);
}

TweenCasePtr DOMoveY(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<PositionY>(timing, target.object, resultValue);
}

TweenCasePtr DOMoveZ(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<PositionZ>(timing, target.object, resultValue);
}

TweenCasePtr DOLocalMove(TweenTarget target, Vec3 resultValue, const TweenTiming& timing) {
    return StartCase<LocalMove>(timing, target.object, resultValue);
}

TweenCasePtr DOLocalMoveX(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<LocalPositionX>(timing, target.object, resultValue);
}

TweenCasePtr DOLocalMoveY(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<LocalPositionY>(timing, target.object, resultValue);
}

TweenCasePtr DOLocalMoveZ(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<LocalPositionZ>(timing, target.object, resultValue);
}

TweenCasePtr DOScale(TweenTarget target, Vec3 resultValue, const TweenTiming& timing) {
    return StartCase<Scale>(timing, target.object, resultValue);
}

// One number fills the three axes, so the object ends with a uniform scale whatever its
// proportions were.
TweenCasePtr DOScale(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<Scale>(timing, target.object, Vec3(resultValue));
}

TweenCasePtr DOScaleX(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<ScaleX>(timing, target.object, resultValue);
}

TweenCasePtr DOScaleY(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<ScaleY>(timing, target.object, resultValue);
}

TweenCasePtr DOScaleZ(TweenTarget target, float resultValue, const TweenTiming& timing) {
    return StartCase<ScaleZ>(timing, target.object, resultValue);
}

TweenCasePtr DORotate(TweenTarget target, Vec3 resultValue, const TweenTiming& timing) {
    return StartCase<RotateAngle>(timing, target.object, resultValue);
}

TweenCasePtr DORotate(TweenTarget target, Quaternion resultValue, const TweenTiming& timing) {
    return StartCase<RotateQuaternion>(timing, target.object, resultValue);
}

// Uses LocalRotateAngle and not a plain PropertyCase, for its extra check that the object is
// switched on. The quaternion overload has no such check.
TweenCasePtr DOLocalRotate(TweenTarget target, Vec3 resultValue, const TweenTiming& timing) {
    return StartCase<LocalRotateAngle>(timing, target.object, resultValue);
}

TweenCasePtr DOLocalRotate(TweenTarget target, Quaternion resultValue, const TweenTiming& timing) {
    return StartCase<LocalRotate>(timing, target.object, resultValue);
}

TweenCasePtr DOMove(TweenTarget target, const SceneObject& destination, const TweenTiming& timing) {
    return DOMove(target, destination.Position(), timing);
}

// The z goal travels in the y member of the Vec2, as GroundPosition expects.
TweenCasePtr DOMoveXZ(TweenTarget target, float resultValueX, float resultValueZ, const TweenTiming& timing) {
    return StartCase<PositionXZ>(timing, target.object, Vec2(resultValueX, resultValueZ));
}

TweenCasePtr DOPushScale(TweenTarget target, Vec3 firstScale, Vec3 secondScale, float firstTime, float secondTime,
                         Ease::Type firstEasing, Ease::Type secondEasing, float delay, bool unscaledTime,
                         UpdateMethod tweenType) {
    const PushScale::Leg first{firstScale, firstTime, firstEasing};
    const PushScale::Leg second{secondScale, secondTime, secondEasing};
    // The duration has to be the sum of both legs, because PushScale::Invoke takes Duration() as
    // the end of the second one.
    return StartCase<PushScale>({firstTime + secondTime, delay, unscaledTime, tweenType}, target.object, first, second);
}

TweenCasePtr DOPushScale(TweenTarget target, float firstScale, float secondScale, float firstTime, float secondTime,
                         Ease::Type firstEasing, Ease::Type secondEasing, float delay, bool unscaledTime,
                         UpdateMethod tweenType) {
    return DOPushScale(target, Vec3(firstScale), Vec3(secondScale), firstTime, secondTime, firstEasing, secondEasing,
                       delay, unscaledTime, tweenType);
}

// The time covers the whole trip, so rise and fall take half of it each. The falling easing goes
// to the constructor, while the rising one is set as the case's own easing, which PingPongScale
// reads through Interpolate.
TweenCasePtr DOPingPongScale(TweenTarget target, float minValue, float maxValue, float time,
                             Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing, float delay,
                             bool unscaledTime) {
    return StartCase<PingPongScale>({time, delay, unscaledTime}, target.object, minValue, maxValue, negativeScaleEasing)
        ->SetEasing(positiveScaleEasing);
}

TweenCasePtr DORotateConstant(TweenTarget target, Vec3 rotationVector, const TweenTiming& timing) {
    return StartCase<RotateConstant>(timing, target.object, rotationVector);
}

TweenCasePtr DOLookAt(TweenTarget target, Vec3 point, const TweenTiming& timing) {
    return StartCase<LookAt>(timing, target.object, point);
}

TweenCasePtr DOLookAt2D(TweenTarget target, Vec3 point, LookAtType type, const TweenTiming& timing) {
    const Vec3 direction = Normalized(point - target.object.Position());
    // atan2 gives the direction's angle from the x axis, which suits an object whose right side
    // should face the point. The up axis already stands at 90 degrees, so that is taken off: a
    // point straight above gives 90 - 90 = 0, and one straight to the right gives -90.
    const float rotationZ = std::atan2(direction.y, direction.x) * kRadToDeg - (type == LookAtType::Up ? 90 : 0);
    return StartCase<LookAt2D>(timing, target.object, rotationZ);
}

TweenCasePtr DOBezierMove(TweenTarget target, Vec3 resultValue, float upOffset, float rightOffset, float forwardOffset,
                          const TweenTiming& timing) {
    // The control point is worked out from the object's position at the call, before any delay in
    // the timing has passed.
    const Vec3 control = ControlPoint(target.object.Position(), resultValue, upOffset, rightOffset, forwardOffset);
    return DOBezierMove(target, resultValue, control, timing);
}

TweenCasePtr DOBezierMove(TweenTarget target, Vec3 resultValue, Vec3 controlPoint1, const TweenTiming& timing) {
    return StartCase<BezierPosition>(timing, target.object, resultValue, controlPoint1);
}

TweenCasePtr DOBezierMove(TweenTarget target, Vec3 resultValue, Vec3 controlPoint1, Vec3 controlPoint2,
                          const TweenTiming& timing) {
    return StartCase<BezierPosition>(timing, target.object, resultValue, controlPoint1, controlPoint2);
}

// The control point is placed for the destination's position at the call and stays there, while
// BezierFollow keeps reading the destination itself.
TweenCasePtr DOBezierFollow(TweenTarget target, SceneObject& destination, float upOffset, float rightOffset,
                            float forwardOffset, const TweenTiming& timing) {
    const Vec3 control =
        ControlPoint(target.object.Position(), destination.Position(), upOffset, rightOffset, forwardOffset);
    return StartCase<BezierFollow>(timing, target.object, destination, control);
}

TweenCasePtr DoFollow(TweenTarget target, SceneObject& destination, float speed, float minimumDistance, float delay,
                      bool unscaledTime, UpdateMethod tweenType) {
    return StartCase<Follow>(TweenTiming::Endless(delay, unscaledTime, tweenType), target.object, destination, speed,
                             minimumDistance);
}

// Takes no result value, because Shake uses the object's own position as both start and end.
TweenCasePtr DOShake(TweenTarget target, float magnitude, const TweenTiming& timing) {
    return StartCase<Shake>(timing, target.object, magnitude);
}

}  // namespace Varnholt::Framework::Core::TransformTweenCases
