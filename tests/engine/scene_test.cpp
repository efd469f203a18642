/*
 * Steps a scene world by hand, frame by frame, and checks which callbacks run, in what order, and
 * what outlives a load, a destruction or a fault. Probes write their callbacks into a list owned
 * by the fixture, which a test empties with Take() so that the next check sees only what came
 * after. Scripted components run whatever function the test gives them. Errors reach a second list
 * through the log's sink, so a fault that the world survives can still be checked. The last test
 * makes its own world, because it looks at what remains once that is gone.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Lines = std::vector<std::string>;

// Not a component itself, so finding probes by this type shows that lookups work through an
// interface.
struct IProbe {
    virtual ~IProbe() = default;
};

struct Probe : Component, IProbe {
    explicit Probe(Lines& lines) : lines(lines) {}
    void Note(const char* what) { lines.push_back(Object().Name() + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    Lines& lines;
};

// The default does nothing, so an actor that serves only as the owner of routines can be updated
// as well.
struct Scripted : Component {
    void OnUpdate() override { update(); }
    Action update = [] {};
};

class SceneTest : public testing::Test {
protected:
    SceneTest() {
        Log::SetSink([this](LogLevel, std::string_view text) { logged.emplace_back(text); });
    }
    // The sink writes to a member through this, so it is removed before the members are destroyed.
    ~SceneTest() override { Log::SetSink({}); }

    // At 60 frames a second, 30 frames are half a second.
    void Frames(int count) {
        while (count-- > 0) world.Step(1.0 / 60);
    }
    Lines Take() { return std::exchange(lines, {}); }
    Ref<Scripted> Actor() { return SceneObject::Create("actor").AddComponent<Scripted>(); }

    Lines lines;
    Lines logged;
    // Declared last and so destroyed first: a probe that notes something while the world shuts
    // down still finds its list.
    World world;
};

TEST_F(SceneTest, ATreeWakesWholeAndEndsWithTheFrame) {
    const Ref<SceneObject> root = Instantiate([&](SceneObject* parent) -> Ref<SceneObject> {
        SceneObject& a = SceneObject::Create("a", parent);
        a.AddComponent<Probe>(lines);
        a.AddChild("b").AddComponent<Probe>(lines);
        SceneObject& hidden = a.AddChild("hidden");
        hidden.AddComponent<Probe>(lines);
        hidden.SetActive(false);
        // Nothing wakes while the tree is being built, which is why the child hidden below never
        // gets a callback at all.
        EXPECT_THAT(lines, IsEmpty());
        return a;
    });
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));
    EXPECT_EQ(root->GetComponentsInChildren<IProbe>().size(), 2u);
    EXPECT_EQ(Scenes::FindAll<IProbe>(true).size(), 3u);

    const Ref<IProbe> probe = root->GetComponent<IProbe>();
    // Destruction waits for the end of the frame, so the objects still start and update once
    // before they go.
    root->Destroy();
    EXPECT_TRUE(probe);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update", "b update", "a disable", "b disable", "a destroy",
                                    "b destroy"));
    // A reference to the old object must stay dead even when a new one occupies its place.
    SceneObject::Create("takes the freed slot");
    EXPECT_FALSE(probe);
    EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(SceneTest, AFaultOrASelfDestructionInOneCallbackSparesTheOthers) {
    // Calling through an empty reference throws. The actor stays in the scene and fails again in
    // the second frame, hence two log entries.
    Actor()->update = [] { Ref<SceneObject>()->Name(); };
    const auto doomed = Actor();
    doomed->update = [doomed] { doomed->Object().DestroyNow(); };
    int updates = 0;
    Actor()->update = [&] { ++updates; };
    Frames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_THAT(logged, ElementsAre(StartsWith("Exception"), StartsWith("Exception")));
}

TEST_F(SceneTest, LoadsHoldActivationAndSpareWhatIsKept) {
    Scenes::Register("One", [&] {
        SceneObject::Create("local");
        SceneObject::Create("kept").KeepAcrossLoads();
    });
    Scenes::Register("Two", [] { SceneObject::Create("second"); });
    Scenes::Register("Extra", [] { SceneObject::Create("extra"); });
    Scenes::Load("One");
    Frames(1);

    const auto load = Scenes::LoadAsync("Two");
    load->allowActivation = false;
    Frames(5);
    // Without leave to activate, the load stops at 0.9 and the old scene stays the active one.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "One");

    load->allowActivation = true;
    Scenes::Load("Extra", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_TRUE(load->isDone);
    // Both loads have finished, but an additive one does not become the active scene.
    EXPECT_EQ(Scenes::ActiveName(), "Two");
    EXPECT_FALSE(Scenes::FindObject("local"));
    EXPECT_TRUE(Scenes::FindObject("kept") && Scenes::FindObject("extra"));

    Scenes::UnloadAsync("Extra");
    Frames(2);
    EXPECT_FALSE(Scenes::FindObject("extra"));
    EXPECT_TRUE(Scenes::FindObject("second"));
    EXPECT_FALSE(Scenes::LoadAsync("Missing"));
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
    SceneObject& panel = SceneObject::Create("panel");
    panel.SetSizeDelta({200, 100});
    SceneObject& bar = panel.AddChild("bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -20}, {-10, 0});
    // The panel spans -100..100 by -50..50. The bar hangs from its top edge, 10 in from each side
    // and 20 tall, so it starts at (-90, 30).
    EXPECT_EQ(bar.WorldRect(), (Rect{{-90, 30}, {180, 20}}));
    panel.SetSizeDelta({400, 200});
    EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 80}, {380, 20}}));

    SceneObject& turned = SceneObject::Create("turned");
    turned.SetLocalEulerAngles({20, 40, 90});
    turned.SetLocalScale(2);
    const Vec3 corner = bar.TransformPoint({5, 7, 0});
    bar.SetParent(&turned);
    EXPECT_NEAR(Distance(bar.TransformPoint({5, 7, 0}), corner), 0, 1e-3);
    // The new parent's scale of 2 is made up for in the bar's own transform, not in its size.
    EXPECT_EQ(bar.Size(), Vec2(380, 20));
    // The bar is already a child of this object, so the call would close a loop.
    EXPECT_THROW(turned.SetParent(&bar), std::invalid_argument);
}

TEST_F(SceneTest, ADispatchRunsTheListAsItStoodAndSkipsDeadOwners) {
    Event<const char*> event;
    const auto first = SceneObject::Create("first").AddComponent<Probe>(lines);
    const auto second = SceneObject::Create("second").AddComponent<Probe>(lines);
    // This listener runs first and removes the next one, which still hears "once" because the
    // dispatch under way keeps its list, but not "twice".
    event.Add([&](const char*) { event.Remove(first.Get(), &Probe::Note); });
    event.Add(first, &Probe::Note);
    event.Add(second, &Probe::Note);
    second->Object().DestroyNow();
    // Drops the lines written by creation and destruction.
    Take();
    event("once");
    event("twice");
    EXPECT_THAT(lines, ElementsAre("first once"));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

// Counts once as it starts and again after each wait, so the count is one more than the waits
// completed. It never ends by itself.
Routine Count(int* counter, Wait wait) {
    for (;;) {
        ++*counter;
        co_await wait;
    }
}

Routine FailSoon() {
    // Waiting a frame makes the exception come out of a resumed routine, while the outer one is
    // awaiting it.
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine Outer(Lines* lines, RoutineHandle other) {
    co_await other;
    lines->push_back("other is over");
    co_await FailSoon();
    lines->push_back("unreachable");
}

TEST_F(SceneTest, RoutinesKeepTimeAndEndWhenTheirObjectIsSwitchedOff) {
    const auto actor = Actor();
    int scaled = 0;
    int real = 0;
    int calls = 0;
    const RoutineHandle handle = actor->StartRoutine(Count(&scaled, Seconds(0.5f)));
    actor->StartRoutine(Count(&real, RealSeconds(0.5f)));
    actor->CallRepeating(0.5f, 0.5f, [&] { ++calls; });
    Frames(29);
    EXPECT_EQ(scaled, 1);
    Frames(1);
    EXPECT_EQ(scaled, 2);

    // With time standing still for half a second only the real count moves, from 2 to 3. In the
    // last 30 frames the object is off, so neither routine counts further.
    Time::SetScale(0);
    Frames(30);
    Time::SetScale(1);
    actor->Object().SetActive(false);
    Frames(30);
    EXPECT_FALSE(handle);
    EXPECT_EQ(std::tuple(scaled, real, calls), std::tuple(2, 3, 2));
}

TEST_F(SceneTest, RoutinesAwaitEachOtherAndAFailureEndsTheWholeChain) {
    const auto actor = Actor();
    int count = 0;
    const RoutineHandle other = actor->StartRoutine(Count(&count, NextFrame()));
    const RoutineHandle outer = actor->StartRoutine(Outer(&lines, other));
    Frames(3);
    EXPECT_THAT(lines, IsEmpty());
    // A stopped routine counts as over, so the one awaiting it goes on.
    other.Stop();
    Frames(2);
    EXPECT_THAT(lines, ElementsAre("other is over"));
    // The failure passes through both routines but is logged once.
    EXPECT_THAT(logged, ElementsAre("Exception: broken"));
    EXPECT_FALSE(outer);
}

TEST(WorldTest, ShutdownResetsStaticsAndALongFrameIsCapped) {
    static Static<int> value;
    static StaticEvent<> event;
    {
        World world;
        *value = 7;
        event.Add([] {});
        // A step of ten seconds is cut to the limit for scaled time, while the unscaled time
        // reports it in full.
        world.Step(10);
        EXPECT_FLOAT_EQ(Time::Delta(), Time::kMaxDelta);
        EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 10);
    }
    EXPECT_EQ(*value, 0);
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace engine
