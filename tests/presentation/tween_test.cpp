// The tween runner, its cases and collections, and the easing curves.
#include <cmath>

#include "core/name_hash.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "presentation/tween/cases/system_tween_cases.h"
#include "presentation/tween/cases/transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/tween/tweens_holder.h"
#include "tween_fixture.h"

namespace Varnholt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Moves the tween runner on frame by frame and checks when its cases report values, call back,
// pause and give up their slots. Record and Count make cases write into the fixture's values and
// calls, and Eighths then adds frames of 0.125 s, a length without rounding, so that a test can
// name the frame in which something happens. The Easing tests compare curve values directly and
// need no runner.
class TweenRunner : public WithTweens {
protected:
    // From 0 to 1 into `values`.
    TweenCasePtr Record(float time, float delay = 0) {
        return Tween::DoFloat(
            0, 1, time, [this](float value) { values.push_back(value); }, delay);
    }
    SimpleCallback Count() {
        return [this] { ++calls; };
    }

    std::vector<float> values;
    int calls = 0;
};

TEST_F(TweenRunner, DelayThenProgressThenTheExactEnd) {
    const auto tween = Record(0.25f, 0.2f)->OnComplete(Count());
    Eighths(2);
    EXPECT_THAT(values, IsEmpty());  // the pass that crosses the delay carries nothing over
    Eighths(3);
    // After 0.125 of 0.25 s the value is 0.5. The next frame writes 1 twice, as progress and as
    // the exact end, and the third finds nothing left to run.
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 1));
    EXPECT_EQ(calls, 1);
    // -1 marks a case that holds no slot any more, and KillActive then returns false.
    EXPECT_EQ(tween->ActiveID, -1);
    EXPECT_FALSE(TweenExtensions::KillActive(tween));
}

TEST_F(TweenRunner, NoDurationInAFrameOfNoTimeCompletes) {
    Record(0)->OnComplete(Count());
    app.Frame(0);
    // Progress and completion both write within the one frame, although 0 of 0 seconds has passed,
    // where a plain division would give NaN.
    EXPECT_THAT(values, ElementsAre(1, 1));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenRunner, StoppedTimeHoldsOnlyScaledCases) {
    Time::SetScale(0);
    const auto scaled = Record(1);
    // Complete writes nothing by itself. The end value comes with a pass on scaled time, so it has
    // to wait until the scale is 1 again.
    scaled->Complete();
    Tween::DelayedCall(0.25f, Count(), true);
    Eighths(2);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(values, IsEmpty());

    Time::SetScale(1);
    Eighths(1);
    EXPECT_EQ(values.back(), 1);
}

TEST_F(TweenRunner, CompleteSkipsDelayAndPauseWhileKillSkipsEverything) {
    const auto completed = Tween::DelayedCall(1, Count())->SetDelay(5);
    completed->Pause();
    EXPECT_TRUE(TweenExtensions::CompleteActive(completed));
    const auto killed = Record(1)->OnComplete(Count());
    killed->Kill();
    // A killed case stays active until the next pass, so this returns true, yet the kill wins and
    // neither a value nor the callback follows.
    EXPECT_TRUE(TweenExtensions::CompleteActive(killed));
    Eighths(1);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(values, IsEmpty());
}

TEST_F(TweenRunner, ResetRestartsACountdownAndNoDelayCallsAtOnce) {
    // Without a time to wait, the callback runs inside the call and there is no case to return, so
    // a caller must expect null.
    EXPECT_EQ(Tween::DelayedCall(0, Count()), nullptr);
    EXPECT_EQ(calls, 1);
    const auto call = Tween::DelayedCall(0.5f, Count());
    Eighths(3);
    // 0.375 of 0.5 s have gone. Another 0.375 s after the reset are still too few, and the fourth
    // eighth reaches 0.5 s.
    call->Reset();
    Eighths(3);
    EXPECT_EQ(calls, 1);
    Eighths(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenRunner, EachTableHasItsOwnPaceAndGrowsWhenFull) {
    std::array<int, 3> passes{};
    for (const auto method : {UpdateMethod::Update, UpdateMethod::FixedStep, UpdateMethod::LateFrame}) {
        Tween::DoWaitForCondition([&passes, method](auto&) { ++passes[static_cast<int>(method)]; }, false, method);
    }
    // The fixture asks for sizes of 100, 30 and 0. One case in each table overfills only the empty
    // one, which grows to 50.
    EXPECT_THAT(app.TakeLog(), Contains(HasSubstr("was adjusted. Current size - 50. Change")));
    Eighths(1);
    EXPECT_THAT(passes, ElementsAre(1, 6, 1));

    Tween::PauseAll();
    Tween::Resume(UpdateMethod::LateFrame);
    Eighths(1);
    // Two tables are still paused here, and removal must reach them too, or ResumeAll would set
    // their counters going again.
    Tween::RemoveAll();
    Tween::ResumeAll();
    Eighths(1);
    EXPECT_THAT(passes, ElementsAre(1, 6, 2));
}

TEST_F(TweenRunner, HolesCloseInOrder) {
    std::vector<TweenCasePtr> cases;
    for (int i = 0; i < 5; ++i) cases.push_back(Record(10));
    cases[1]->Kill();
    cases[3]->Kill();
    std::make_shared<SystemTweenCases::Default>()->Kill();  // never started: its ActiveID names another's slot
    Eighths(1);
    const TweensHolder& table = Tween::Tweens()[Tween::TWEEN_UPDATE];
    EXPECT_THAT(table.Slots().first(5), ElementsAre(cases[0], nullptr, cases[2], nullptr, cases[4]));

    // Pausing first closes the holes. The last case moves from slot 4 to slot 2 and its ActiveID
    // has to follow, or a later Kill would name the wrong slot.
    Tween::Pause(UpdateMethod::Update);
    EXPECT_THAT(table.Slots().first(4), ElementsAre(cases[0], cases[2], cases[4], nullptr));
    EXPECT_EQ(cases[4]->ActiveID, 2);
    EXPECT_EQ(table.MaxActiveLookupID(), 2);
    EXPECT_TRUE(cases[4]->IsPaused());
}

TEST_F(TweenRunner, CallbacksMayStartThrowAndUnload) {
    Tween::DelayedCall(0.1f, [] { throw std::runtime_error("broken"); });
    Tween::DelayedCall(0.1f, [this] {
        for (int i = 0; i < 200; ++i) Tween::NextFrame(Count(), 0);  // the table grows under the pass
    });
    Eighths(2);
    EXPECT_EQ(calls, 200);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken")));

    // Must start before the recording: from its earlier slot it destroys the runner during the
    // pass, before the recording gets a first value. Its own OnComplete still runs and takes calls
    // from 200 to 201.
    Tween::DelayedCall(0.1f, Tween::DestroyObject)->OnComplete(Count());
    Record(1);
    Eighths(2);
    EXPECT_EQ(calls, 201);
    EXPECT_THAT(values, IsEmpty());
}

TEST_F(TweenRunner, ACaseEndsSilentlyWithItsTargetOrOwner) {
    SceneObject& object = SceneObject::Create("Target");
    const auto move = TransformTweenCases::DOMoveX(object, 1, 0.1f)->OnComplete(Count());
    move->Pause();
    Tween::DelayedCall(&object, 0.1f, Count());
    // The object owns only this callback, not the case, so the recording still runs to 1 and just
    // the count is dropped.
    Record(0.1f)->OnComplete(&object, Count());
    object.DestroyNow();
    Eighths(1);
    EXPECT_EQ(move->ActiveID, -1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(values.back(), 1);
}

TEST_F(TweenRunner, FrameOffsetsAndTimeCallbacks) {
    // An offset of 2 lets two frames go by and calls in the third.
    Tween::NextFrame(Count(), 2);
    // The 0.5 given to OnTimeReached is a share of the duration: 0.25 of 0.5 s, reached in the
    // second frame.
    Record(0.5f)->OnTimeReached(0.5f, [this] { calls += 10; });
    Eighths(1);
    EXPECT_EQ(calls, 0);
    Eighths(1);
    EXPECT_EQ(calls, 10);
    Eighths(1);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenRunner, ACollectionCapturesCompletesAndIsFreed) {
    auto collection = Tween::BeginTweenCaseCollection();
    Record(0.1f);
    Record(0.1f);
    Tween::EndTweenCaseCollection();
    // Started after the capture has ended. As a member, this case of ten seconds would keep the
    // collection from completing in the next frame.
    Record(10);
    collection->OnComplete(Count());
    // The test lets go of its own reference, so the collection has to live on through its pending
    // cases and be released when they end.
    const std::weak_ptr watched = std::exchange(collection, nullptr);
    Eighths(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(watched.expired());

    // The collection is null at this point, and adding a case to null makes a new one.
    collection = collection + Record(10) + Record(10);
    collection->OnComplete(Count());
    collection->Complete();
    Eighths(1);
    EXPECT_EQ(calls, 3);  // once for each member
    EXPECT_FALSE(TweenExtensions::KillActive(collection));
}

// Runs until it is stopped. It keeps only the address of the counter, which must therefore outlive
// the routine.
Routine CountFrames(int* frames) {
    for (;; ++*frames) co_await NextFrame();
}

TEST_F(TweenRunner, RoutinesAndLoadWatchersOutliveTheScene) {
    int frames = 0;
    const RoutineHandle routine = Tween::InvokeRoutine(CountFrames(&frames));
    Scenes::Register("Elsewhere", [] {});
    SystemTweenCases::OnCompleted(Scenes::LoadAsync("Elsewhere"), Count());
    app.Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(routine);
    Tween::StopCustomRoutine(routine);
    EXPECT_FALSE(routine);

    Tween::UnloadStatic();
    EXPECT_FALSE(Tween::InvokeRoutine(CountFrames(&frames)));
}

// The row number is cast to Ease::Type, so the rows must keep the order of the enum. For quad at a
// quarter, the in, out and in-out curves give 0.25² = 0.0625, 1 - 0.75² = 0.4375 and 2 * 0.25² =
// 0.125.
TEST(Easing, EveryCurveAtAQuarterAndAtThreeQuarters) {
    // clang-format off
    const float expected[][2] = {
        {0.25000f, 0.75000f},  // linear
        {0.06250f, 0.56250f}, {0.43750f, 0.93750f}, {0.12500f, 0.87500f},  // quad
        {0.01562f, 0.42188f}, {0.57812f, 0.98438f}, {0.06250f, 0.93750f},  // cubic
        {0.00391f, 0.31641f}, {0.68359f, 0.99609f}, {0.03125f, 0.96875f},  // quart
        {0.00098f, 0.23730f}, {0.76270f, 0.99902f}, {0.01562f, 0.98438f},  // quint
        {0.07612f, 0.61732f}, {0.38268f, 0.92388f}, {0.14645f, 0.85355f},  // sine
        {0.03175f, 0.33856f}, {0.66144f, 0.96825f}, {0.06699f, 0.93301f},  // circ
        {0.00552f, 0.17678f}, {0.82322f, 0.99448f}, {0.01562f, 0.98438f},  // expo
        {-0.00510f, 0.06765f}, {0.93235f, 1.00510f}, {-0.01105f, 1.01105f},  // elastic
        {-0.16115f, -0.10846f}, {1.10846f, 1.16115f}, {-0.18750f, 1.18750f},  // back
        {0.04114f, 0.52734f}, {0.47266f, 0.95886f}, {0.14063f, 0.85937f},  // bounce
    };
    // clang-format on
    for (int index = 0; index < std::ssize(expected); ++index) {
        SCOPED_TRACE(index);
        const auto type = static_cast<Ease::Type>(index);
        EXPECT_NEAR(Ease::Interpolate(0, type), 0, 1e-5);
        EXPECT_NEAR(Ease::Interpolate(0.25f, type), expected[index][0], 1e-4);
        EXPECT_NEAR(Ease::Interpolate(0.75f, type), expected[index][1], 1e-4);
        EXPECT_NEAR(Ease::Interpolate(1, type), 1, 1e-5);
        // Progress may overshoot 1. The bare circle formula would then take the root of 1 - 1.9² =
        // -2.61 and give NaN.
        EXPECT_TRUE(std::isfinite(Ease::Interpolate(1.9f, type)));
    }
}

TEST(Easing, NamedCurvesSpanTheirKeysAndFallBackToTheDefault) {
    test::TestApp app;
    // The first curve keeps the name. Halfway along its 2 seconds it stands at 4, where the second
    // one would give 0.5.
    Ease::Init({{"ramp", AnimationCurve::Linear(0, 0, 2, 8)}, {"ramp", AnimationCurve::Linear(0, 0, 1, 1)}});
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("ramp")->Interpolate(0.5f), 4);
    EXPECT_EQ(Ease::GetCustomEasingFunction(NameHash("ramp")), Ease::GetCustomEasingFunction("ramp"));
    // The default is 3t² - 2t³, at a quarter 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("other")->Interpolate(0.25f), 0.15625f);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[Tween]: Custom easing other is missing!"));
}

}  // namespace
}  // namespace Varnholt
