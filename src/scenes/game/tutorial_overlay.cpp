// Each of the hand's clips loops one gesture, made with the fingertip. The power-ups' bar is at the bottom of the
// screen, so the hand shows one from above.
#include "scenes/game/tutorial_overlay.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "game/tutorial/first_level_tutorial.h"
#include "game/tutorial/power_up_tutorial.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

using namespace kit;
using Controller = TutorialCanvasController;

constexpr int kSortingOrder = 900;  // above the pages, below the overlay
constexpr float kGestureTime = 1.2f;
constexpr Vec2 kFingertip{0.39f, 0.96f};  // in the picture

struct Gesture {
    std::string_view name;
    float rise;   // canvas units
    float press;  // by how much the hand shrinks
    bool returns;
    float turn = 0;  // degrees; upside down, the hand points from above
};
constexpr Gesture kGestures[] = {
    {Controller::POINTER_SWIPE_UP, 260, 0.1f, false},
    {Controller::POINTER_SWIPE_DOWN, -260, 0.1f, false},
    {Controller::POINTER_SHOW_PU, -40, 0, true, 170},
    {Controller::POINTER_CLICK, 0, 0.2f, true},
};
constexpr float kHandHeight = 200;

struct PowerUpLesson {
    PUType powerUp;
    std::string_view line;
};
constexpr PowerUpLesson kPowerUpLessons[] = {
    {PUType::FreezeTimer, "Tap the freeze to stop the clock for a while."},
    {PUType::Hint, "Stuck? Tap the hint, and an arrow that is free to go blinks."},
    {PUType::Hammer, "Tap the hammer, then any arrow to smash it, even a blocked one."},
    {PUType::Magnet, "Tap the magnet to pull five arrows off the board at once."},
};

AnimationClip ClipOf(const Gesture& gesture, SceneObject& hand) {
    AnimationClip clip;
    clip.name = gesture.name;
    clip.length = kGestureTime;
    clip.loop = true;
    clip.pose = [gesture, &hand](float time, float /*weight*/) {
        const float phase = time / kGestureTime;
        const float travel = SmoothStep(0, 1, gesture.returns ? 1 - std::abs(2 * phase - 1) : phase);
        hand.SetAnchoredPosition({0, gesture.rise * travel});
        hand.SetLocalScale(1 - gesture.press * travel);
        hand.SetLocalEulerAngles({0, 0, gesture.turn});
    };
    return clip;
}

Ref<Animator> BuildPointer(SceneObject& overlay) {
    SceneObject& pointer = Node(overlay, "Pointer", Sized({0, 0}));
    SceneObject& hand = Picture(pointer, "hand", Sized({160, kHandHeight}))->Object();
    hand.SetPivot(kFingertip);
    const auto animator = pointer.AddComponent<Animator>();
    for (const Gesture& gesture : kGestures) animator->AddClip(ClipOf(gesture, hand));
    pointer.SetActive(false);
    return animator;
}

}  // namespace

Ref<TutorialCanvasController> BuildTutorialOverlay(SceneObject& canvas) {
    const auto controller = Page<Controller>(canvas, "Tutorial", kSortingOrder);
    SceneObject& darkLayer = Node(controller->Object(), "Dark Layer");
    for (Ref<SceneObject>& part : controller->darkParts) {
        part = Shape(darkLayer, "Dark", Fill(), kInk.WithAlpha(0.7f), 0)->Object();
    }
    darkLayer.SetActive(false);
    controller->fadeCanvasGroup = darkLayer.AddComponent<CanvasGroup>();
    controller->pointerAnimator = BuildPointer(controller->Object());
    return controller;
}

void BuildTutorials(SceneObject& parent) {
    SceneObject& holder = SceneObject::Create("Tutorials", &parent);

    const auto firstLevel = holder.AddComponent<FirstLevelTutorial>();
    firstLevel->autoInitialise = true;
    firstLevel->tapLine = "Tap an arrow to slide it off the board.";
    firstLevel->starLine = "A blocked arrow costs a star, and the third one loses the level.";
    firstLevel->moveLine = "A blocked arrow bounces back, and the move is spent.";
    firstLevel->timeLine = "A blocked arrow bounces back. Look for one with a clear way out.";

    for (const PowerUpLesson& each : kPowerUpLessons) {
        const auto lesson = holder.AddComponent<PowerUpTutorial>();
        lesson->tutorialId = PowerUpTutorial::IdOf(each.powerUp);
        lesson->autoInitialise = true;
        lesson->powerUp = each.powerUp;
        lesson->lesson = each.line;
        lesson->lineRise = kHandHeight + 30;
    }
}

}  // namespace Varnholt
