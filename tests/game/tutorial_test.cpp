// The tutorial registry, its overlay and the touch dot, in the real Game scene.
#include "game/tutorial/tutorial.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/screens/ui_game.h"
#include "game/tutorial/touch_visualizer.h"
#include "game/tutorial/tutorial_canvas_controller.h"
#include "game/tutorial/tutorial_controller.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/kit/layout.h"
#include "support/puzzle.h"

namespace Varnholt {
namespace {

// A lesson that is never active and never finished, so it does nothing but count. Init marks it as
// initialised, and the counter then shows whether anything initialises it a second time.
class CountingTutorial final : public BaseTutorial {
public:
    int inits = 0;
    int unloads = 0;

    bool IsActive() const override { return false; }
    bool IsFinished() const override { return false; }
    int Progress() const override { return 0; }
    void Init() override {
        isInitialised = true;
        ++inits;
    }
    void StartTutorial() override {}
    void FinishTutorial() override {}
    void Unload() override { ++unloads; }
};

// Each test begins in a running game whose level is ready, as the constructor waits for it. The
// overlay, the registry and the dot are then looked up in the scene, and the setting turns on the
// touch dot that the last test follows.
class Tutorials : public testing::Test {
protected:
    Tutorials() { test::WaitForLevel(app); }

    test::GameApp app{{.settings = R"({"devPanel": {"showTouches": true}})"}};
};

// The game ships no tutorial of its own: none is registered, and only the test's is ever found.
TEST_F(Tutorials, OneIsFoundWhileEnabledInitialisedOnceAndUnloadedWithTheController) {
    const TutorialID ids[] = {TutorialID::None,     TutorialID::FirstLevel, TutorialID::PUExtraTime,
                              TutorialID::PUHammer, TutorialID::PUMagnet,   TutorialID::PUHint};
    app.Wait(3);  // longer than any level's opening
    EXPECT_TRUE(Scenes::FindAll<BaseTutorial>(true).empty());
    for (const TutorialID id : ids) EXPECT_FALSE(TutorialController::GetTutorial(id)) << static_cast<int>(id);
    EXPECT_FALSE(Scenes::FindFirst<TutorialCanvasController>()->GetComponent<Canvas>()->Enabled());

    const auto tutorial = SceneObject::Create("Lesson").AddComponent<CountingTutorial>();
    tutorial->tutorialId = TutorialID::PUHint;
    // No call here has registered the lesson, yet it can be found once its component is added, and
    // only under its own id.
    EXPECT_FALSE(TutorialController::GetTutorial(TutorialID::PUHammer));
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::PUHint).Get(), tutorial.Get());

    tutorial->SetEnabled(false);
    EXPECT_FALSE(TutorialController::GetTutorial(TutorialID::PUHint));
    // Enabling, registering and activating are each a further chance to initialise the lesson, and
    // the count must still be 1 after all of them.
    TutorialController::RemoveTutorial(*tutorial);
    tutorial->SetEnabled(true);
    TutorialController::RegisterTutorial(*tutorial);
    TutorialController::ActivateTutorial(*tutorial);
    EXPECT_EQ(tutorial->inits, 1);

    // The lesson's own object is not destroyed here: it is the end of the controller that must
    // unload it, once, by the next frame.
    Scenes::FindFirst<TutorialController>()->Destroy();
    app.Step();
    EXPECT_EQ(tutorial->unloads, 1);
}

TEST_F(Tutorials, AnElementLiftedFromARowMovesNothingAndReturnsToItsPlace) {
    const auto overlay = Scenes::FindFirst<TutorialCanvasController>();
    SceneObject& row = kit::Row(UIController::Current()->Object(), "Row", kit::Center({30, 200}, {900, 200}), 20);
    // The middle one of three is lifted, so that both mistakes would show: C would slide if the
    // row closed the gap, and a return to the end of the row would give A, C, B.
    for (const char* name : {"A", "B", "C"}) kit::Node(row, name, kit::Sized({200, 100}));
    SceneObject& lifted = row.Child(1);
    const SceneObject& neighbour = row.Child(2);
    // The row has to have laid out its children before their positions can serve as the reference.
    app.Step(2);
    const Vec3 liftedAt = lifted.Position();
    const Vec3 neighbourAt = neighbour.Position();
    // The wait gives a late layout pass or a running animation time to move something before the
    // positions are compared. It is used both after the lift and after the reset.
    const auto expectNothingMoved = [&] {
        app.Wait(0.4);
        EXPECT_LT(Distance(lifted.Position(), liftedAt), 0.01f);
        EXPECT_LT(Distance(neighbour.Position(), neighbourAt), 0.01f);
    };

    TutorialCanvasController::ActivateTutorialCanvas(lifted, true, true);
    expectNothingMoved();
    EXPECT_EQ(lifted.Parent(), &overlay->Object());
    EXPECT_EQ(overlay->fadeCanvasGroup->Alpha(), 1);

    TutorialCanvasController::ResetTutorialCanvas();
    expectNothingMoved();
    // Three children again means that nothing which held the place open is left behind, and index
    // 1 that the element is back between its neighbours.
    EXPECT_EQ(row.ChildCount(), 3);
    EXPECT_EQ(&row.Child(1), &lifted);
    EXPECT_FALSE(overlay->GetComponent<Canvas>()->Enabled());
}

// Above the overlay's dark layer, which it doesn't show, and with no placeholder left in the page.
TEST_F(Tutorials, TheGameplayPagesMessageBoxLiftsItselfOntoTheOverlay) {
    const auto overlay = Scenes::FindFirst<TutorialCanvasController>();
    MessageBox& box = UIController::GetPage<UIGame>()->MessageBox();
    SceneObject& page = *box.RectTransform().Parent();
    const size_t children = page.ChildCount();
    // The box gets half a second to come to rest, since its position is read next and must be the
    // same after the lift.
    box.Activate("On top", 40);
    app.Wait(0.5);
    const Vec3 at = box.RectTransform().Position();

    box.ActivateTutorial();
    app.Step();
    EXPECT_EQ(box.RectTransform().Parent(), &overlay->Object());
    EXPECT_EQ(page.ChildCount(), children - 1);
    EXPECT_LT(Distance(box.RectTransform().Position(), at), 0.01f);
    EXPECT_TRUE(overlay->GetComponent<Canvas>()->Enabled());
    EXPECT_FALSE(overlay->fadeCanvasGroup->Object().ActiveSelf());

    // The reset is not told what to put back, so the overlay has to remember the lifted object and
    // its parent since the lift.
    TutorialCanvasController::ResetTutorialCanvas();
    EXPECT_EQ(box.RectTransform().Parent(), &page);
    EXPECT_EQ(page.ChildCount(), children);
}

TEST_F(Tutorials, TheHandPointsAtAPlaceOnTheBoard) {
    const Vec3 cell(1, 3, 0);
    TutorialCanvasController::ActivatePointer(cell, TutorialCanvasController::POINTER_CLICK);
    const Ref<Animator> hand = Scenes::FindFirst<TutorialCanvasController>()->pointerAnimator;
    EXPECT_TRUE(hand->IsPlaying());
    // The cell is a place in the world and the hand one on the screen, so the camera converts the
    // first into the second. Depth is dropped, as it says nothing about where the hand points.
    EXPECT_LT(Distance(Vec2(hand->Object().Position()), Vec2(Camera::Main()->WorldToScreenPoint(cell))), 0.1f);
}

TEST_F(Tutorials, CornersAnchorAndAnUnknownOneIsTheBottomLeft) {
    // Anchors are fractions of the parent, counted from the left and from the bottom: 0 is the top
    // left, 5 the middle of the right edge, 7 the middle of the bottom edge. 9 is no known corner
    // and falls back to (0, 0).
    const std::pair<int, Vec2> cases[] = {{0, {0, 1}}, {5, {1, 0.5f}}, {7, {0.5f, 0}}, {9, {0, 0}}};
    SceneObject& object = SceneObject::Create("Box");
    for (const auto& [corner, anchor] : cases) {
        TutorialCanvasController::AlignToCorner(object, static_cast<UIAnchorCorner>(corner), {4, 5});
        // With the pivot equal to the anchor, the object's own corner is the point that is held to
        // the parent's corner.
        EXPECT_TRUE(object.AnchorMin() == anchor && object.AnchorMax() == anchor && object.Pivot() == anchor) << corner;
    }
}

TEST_F(Tutorials, TheTouchDotTrailsThePointerAndGoesAfterTheRelease) {
    const SceneObject& dot = *Scenes::FindFirst<TouchVisualizer>()->feedbackDot;
    app.Press({100, 700});
    EXPECT_NEAR(dot.Position().x, 100, 0.1);
    app.MoveTo({300, 700});
    // The press puts the dot under the pointer at once, but a move only draws it along: from 100
    // towards 300 it has first gone a quarter of the way, 100 + 200 / 4 = 150. A second later it
    // has caught up.
    EXPECT_NEAR(dot.Position().x, 150, 1);
    app.Wait(1);
    EXPECT_NEAR(dot.Position().x, 300, 0.1);
    EXPECT_EQ(dot.LocalScale().x, 1);

    app.Release({300, 700});
    app.Wait(0.2);
    EXPECT_FALSE(dot.ActiveInHierarchy());
}

}  // namespace
}  // namespace Varnholt
