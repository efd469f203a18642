/*
 * Checks easing curves, tweens, sequences and ray casts in a world that is stepped by hand. The
 * fixture moves one object along x, mostly at constant speed, so an expected position follows from
 * the elapsed time by plain arithmetic. Tweens advance only while the world steps, and callbacks
 * record their order or count in local variables. Those variables must outlive the waits that run
 * the callbacks.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/motion/animation_curve.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine::motion {
namespace {

class MotionTest : public testing::Test {
protected:
    // Advances in steps of 0.01 s, so 1.25 s is 125 frames. Rounding matters: a product just below
    // a whole number would lose a frame if truncated.
    void Wait(float seconds) {
        for (int frames = RoundToInt(seconds * 100); frames > 0; --frames) world.Step(0.01);
    }
    Tween MoveX(float end, float duration) {
        return To(object, Channel::LocalPosition, Axis::X, end, duration).SetEase(Ease::Linear);
    }
    float X() const { return object.LocalPosition().x; }

    // Declared before the object, which is created inside this world.
    World world;
    SceneObject& object = SceneObject::Create("moved");
};

TEST(EaseTest, CurvesHaveTheirStandardValues) {
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625.
    // InExpo must be 0 at the start, where the bare power 2^-10 would leave about 0.001.
    const std::tuple<Ease, float, float> cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                                                    {Ease::InOutCubic, 0.25f, 0.0625f},
                                                    {Ease::InOutSine, 0.75f, 0.853553f},
                                                    {Ease::OutBack, 0.5f, 1.087697f},
                                                    {Ease::OutBounce, 0.5f, 0.765625f},
                                                    {Ease::OutElastic, 0.1f, 1.25f},
                                                    {Ease::InExpo, 0, 0},
                                                    {Ease::InOutBack, 0.25f, -0.099682f}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4) << int(ease);

    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
    // The smooth curve is 3t^2 - 2t^3, which gives 0.1875 - 0.03125 at 0.25. Past its last key a
    // curve holds its final value, as the next line shows.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(9), 1);
}

TEST_F(MotionTest, ASequenceOrdersItsTweensAndCallbacks) {
    std::string order;
    // The scaling joins the first move but starts 0.5 s later, so it ends at 1.5 s and holds back
    // what is appended next. That gives 's' at 0.5 s, 'a' at 1 s, 'c' at 1.5 s and '.' at 2.5 s.
    Sequence::Create()
        .Append(MoveX(10, 1).OnComplete([&] { order += 'a'; }))
        .Join(Scale(object, 2, 1).SetDelay(0.5f).OnStart([&] { order += 's'; }))
        .AppendCallback([&] { order += 'c'; })
        .Append(MoveX(0, 1))
        .OnComplete([&] { order += '.'; });
    Wait(2);
    EXPECT_NEAR(X(), 5, 1e-3);  // the second move began at 1.5 s, from where the first ended
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    Wait(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(order, "sac.");
}

TEST_F(MotionTest, LoopsRestartSwingBackOrAddUp) {
    // After 1.25 s the second pass is a quarter done: 2.5 from the start again, 10 - 2.5 on the
    // way back, or 10 + 2.5 when passes add up.
    for (const auto& [type, expected] : {std::pair(LoopType::Restart, 2.5f), std::pair(LoopType::Yoyo, 7.5f),
                                         std::pair(LoopType::Incremental, 12.5f)}) {
        object.SetLocalPosition({});
        MoveX(10, 1).SetLoops(kForever, type);
        Wait(1.25f);
        EXPECT_NEAR(X(), expected, 1e-3);
        // The tween loops forever and would otherwise keep moving the object during the next case.
        Kill(object, true);
    }

    object.SetLocalPosition({});
    int passes = 0;
    Sequence::Create()
        .Append(MoveX(10, 1))
        .Append(MoveX(30, 1))
        .AppendCallback([&] { ++passes; })
        .SetLoops(3, LoopType::Yoyo);
    // A pass takes 2 s, so this is 1.5 s into the backward one: from 30 to 10 in its first second,
    // then half of the way from 10 to 0.
    Wait(3.5f);
    EXPECT_NEAR(X(), 5, 1e-3);
    Wait(2.5f);
    EXPECT_EQ(X(), 30);
    // There are three passes, but the callback runs only in the two that go forward.
    EXPECT_EQ(passes, 2);
}

TEST_F(MotionTest, KillingCompletesOnRequestAndADestroyedTargetEndsSilently) {
    int completions = 0;
    MoveX(10, 1).OnComplete([&] { ++completions; });
    // With true the tween jumps to its end and reports completion, which makes the count 1.
    Kill(object, true);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(IsTweening(object));

    const Tween orphan = Sequence::Create().Append(MoveX(0, 1)).AppendCallback([&] { ++completions; });
    // Losing the target ends the whole sequence without its remaining callback, so the count stays
    // at 1.
    object.Destroy();
    Wait(2);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    bool called = false;
    MoveX(10, 0.5f);
    // The delayed call runs on unscaled time, while the move waits for the time scale to leave 0.
    DelayedCall(0.5f, [&] { called = true; });
    Wait(0.5f);
    EXPECT_TRUE(called);
    EXPECT_EQ(X(), 0);
}

TEST_F(MotionTest, ShapedMotionsLeaveTheStraightLineAndLandExactly) {
    const Vec3 start{1, 2, 0};
    const Vec3 end{9, 2, 0};
    // Each case is a function, so the tween is made only after the loop has put the object at its
    // start. Punch and Shake return there; Jump and Path finish at the end point.
    const std::pair<std::function<Tween()>, Vec3> cases[] = {
        {[&] {
             return Punch(object, Channel::Position, {0, 4, 0}, 1);
         },
         start},
        {[&] {
             return Shake(object, Channel::Position, {0, 9, 0}, 1);
         },
         start},
        {[&] { return Jump(object, Channel::Position, end, 4, 2, 1); }, end},
        {[&] {
             return Path(object, Channel::Position, {{5, 6, 0}, end}, 1);
         },
         end}};
    for (const auto& [play, landing] : cases) {
        object.SetPosition(start);
        float farthest = 0;
        // Start and end share the same y, so any distance measured here comes from the shape of
        // the motion.
        play().OnUpdate([&] { farthest = std::max(farthest, std::abs(object.Position().y - start.y)); });
        Wait(1);
        EXPECT_GT(farthest, 2);
        // Compared exactly: the last frame must set the landing point rather than add up small
        // steps.
        EXPECT_EQ(object.Position(), landing);
    }
}

TEST_F(MotionTest, ARayHitsTheNearestEnabledCollider) {
    // Turned by 90 degrees about z, the box is 4 high and 1 wide. A ray at y 1.9 therefore hits
    // it, and one at x 1.9 misses.
    object.SetLocalEulerAngles({0, 0, 90});
    const auto box = object.AddComponent<BoxCollider>();
    box->size = {4, 1, 1};
    const auto sphere = SceneObject::Create("ball").AddComponent<SphereCollider>();
    sphere->Object().SetPosition({0, 0, -3});
    sphere->Object().SetLocalScale(2);

    // Scaled by 2 the sphere has radius 1, so its near side is at z -4, 6 away from the ray's
    // start.
    EXPECT_FLOAT_EQ(Physics::Raycast({{0, 0, -10}})->distance, 6);
    EXPECT_EQ(Physics::Raycast({{0, 1.9f, -10}})->collider, box);
    EXPECT_FALSE(Physics::Raycast({{1.9f, 0, -10}}));
    // A reach of 5 ends before the sphere at 6.
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}}, 5));
    sphere->SetEnabled(false);
    // With the sphere disabled the ray goes on to the face of the box at z -0.5.
    EXPECT_FLOAT_EQ(Physics::Raycast({{0, 0, -10}})->distance, 9.5f);
}

}  // namespace
}  // namespace engine::motion
