// The cover between scenes, as the boot scene builds it.
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "scenes/overlay/transition_cover.h"
#include "shell/transition/cut_mask_ui.h"
#include "shell/transition/scene_transition_manager.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;

// More than the canvas diagonal of about 2203, so even a circle of this width covers every corner.
constexpr float kFullSize = 2400;  // on a canvas of 1080 × 1920

// Both scenes build the same cover, so each switch brings a second manager into play beside the
// one the test holds.
class Transition : public testing::Test {
protected:
    Transition() {
        Scenes::Register("First", BuildCover);
        Scenes::Register("Second", BuildCover);
        Scenes::Load("First");
        app.Step(2);
        manager = SceneTransitionManager::Instance();
        SceneTransitionManager::BeforeLoad.Add([this](const std::string& name) { events.push_back("before " + name); });
        // The active scene is read when the event arrives, which shows that the switch has
        // happened by then. The event's own text is empty in these tests.
        SceneTransitionManager::AfterLoad.Add(
            [this](const std::string& text) { events.push_back("after " + text + Scenes::ActiveName()); });
    }

    static void BuildCover() { BuildTransitionCover(SceneObject::Create("Root")); }

    // The share of the full-size cover that is in place.
    float Coverage() const {
        // A shape can cover by scale, position, hole or fill, and each lowers the result. At full
        // size, a shift of 1200 gives (2400 - 1200) / 2400 = 0.5; so does a hole 1200 wide, a
        // scale of one half or a fill of 0.5.
        const SceneObject& cover = *manager->maskRect;
        const Vec2 shift = cover.AnchoredPosition();
        const Vec2 size = cover.Size() * Vec2(cover.LocalScale()) - Vec2(std::abs(shift.x), std::abs(shift.y));
        return (std::min(size.x, size.y) - manager->parentMaskRect->Size().x) / kFullSize *
               manager->cutoutMask->FillAmount();
    }

    test::TestApp app{{.settings = R"({"transition": {"transitionTime": 1}})"}};
    Ref<SceneTransitionManager> manager;
    std::vector<std::string> events;
};

TEST_F(Transition, SwitchesBehindTheCoverEvenWhileTimeIsStopped) {
    Time::SetScale(0);
    manager->LoadLevel("Second", 0);
    EXPECT_THAT(events, ElementsAre("before Second"));
    app.Wait(0.45);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    // Stops at the frame of the switch, so the coverage is measured at the moment when the screen
    // must be hidden.
    ASSERT_TRUE(app.WaitUntil([] { return Scenes::ActiveName() == "Second"; }, 0.2));
    EXPECT_NEAR(Coverage(), 1, 0.01);

    app.Wait(0.6);
    EXPECT_THAT(events, ElementsAre("before Second", "after Second"));
    EXPECT_FALSE(manager->canvas->ActiveSelf());
    EXPECT_THAT(Scenes::FindAll<SceneTransitionManager>(), ElementsAre(manager)) << "the new scene's copy is gone";
}

TEST_F(Transition, EveryShapeCoversAndUncoversTheScreen) {
    for (const auto& [type, name] : Enumerators<TransitionType>()) {
        SCOPED_TRACE(name);
        manager->transitionInType = manager->transitionOutType = type;
        manager->StartAnimation();
        EXPECT_FLOAT_EQ(Coverage(), 0);
        // Each half of the 1 s transition takes 0.5 s, so 0.25 s is midway.
        app.Wait(0.25);
        EXPECT_NEAR(Coverage(), 0.5, 0.08);
        app.Wait(0.3);
        EXPECT_FLOAT_EQ(Coverage(), 1);

        manager->EndAnimation();
        EXPECT_FLOAT_EQ(Coverage(), 1);
        // Just short of the 0.5 s, so the cover is measured while it is still moving.
        app.Wait(0.47);
        EXPECT_NEAR(Coverage(), 0, 0.03);
    }
}

TEST_F(Transition, ASlideKeepsItsDirectionAndAPlayedTransitionTakesTwoThirdsOfItsTime) {
    manager->transitionInType = manager->transitionOutType = TransitionType::LeftToRight;
    // Of the 3 s given, 2 s are used: at 0.5 s the cover comes in from the left, at 1.9 s it
    // leaves to the right, and by 2.1 s it has finished. No scene is loaded, so "First" stays
    // active.
    manager->PlayTransition(3, 0);
    app.Wait(0.5);
    EXPECT_LT(manager->maskRect->AnchoredPosition().x, 0);
    app.Wait(1.4);
    EXPECT_GT(manager->maskRect->AnchoredPosition().x, 0);
    EXPECT_TRUE(events.empty());
    app.Wait(0.2);
    EXPECT_THAT(events, ElementsAre("after First"));
}

TEST_F(Transition, StoppingEveryTweenDoesNotLeaveTheCoverUp) {
    manager->LoadLevel("Second", 0);
    // The scene has switched and the cover is on its way out. Killing its tween must still hide
    // the canvas and raise the event at once, as no frame runs before the checks.
    app.Wait(0.75);
    motion::KillAll();
    EXPECT_FALSE(manager->canvas->ActiveSelf());
    EXPECT_THAT(events, ElementsAre("before Second", "after Second"));
}

}  // namespace
}  // namespace Varnholt
