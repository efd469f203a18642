// Each of the hand's clips loops one gesture, made with the fingertip.
#include "scenes/game/tutorial_overlay.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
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
    // True for a gesture that goes out and comes back within one loop. Otherwise the hand jumps to
    // its start when the clip repeats.
    bool returns;
};
constexpr Gesture kGestures[] = {
    {Controller::POINTER_SWIPE_UP, 260, 0.1f, false},
    {Controller::POINTER_SWIPE_DOWN, -260, 0.1f, false},
    {Controller::POINTER_SHOW_PU, -40, 0, true},
    {Controller::POINTER_CLICK, 0, 0.2f, true},
};

AnimationClip ClipOf(const Gesture& gesture, SceneObject& hand) {
    AnimationClip clip;
    clip.name = gesture.name;
    clip.length = kGestureTime;
    clip.loop = true;
    // The gesture is copied into the pose, but the hand is held by reference, so the clip must not
    // be played after the hand is gone.
    clip.pose = [gesture, &hand](float time, float /*weight*/) {
        const float phase = time / kGestureTime;
        // Travel runs from 0 to 1. A returning gesture peaks halfway: at 0.6 s the phase is 0.5
        // and travel is 1, and at 1.2 s it is 0 again. A swipe is just half done at 0.6 s, so
        // swiping up has risen 130 of its 260 units.
        const float travel = SmoothStep(0, 1, gesture.returns ? 1 - std::abs(2 * phase - 1) : phase);
        hand.SetAnchoredPosition({0, gesture.rise * travel});
        hand.SetLocalScale(1 - gesture.press * travel);
    };
    return clip;
}

// The clips move the hand inside the pointer, so the pointer's own position stays free to mark the
// place to point at.
Ref<Animator> BuildPointer(SceneObject& overlay) {
    SceneObject& pointer = Node(overlay, "Pointer", Sized({0, 0}));
    SceneObject& hand = Picture(pointer, "hand", Sized({160, 200}))->Object();
    // With the pivot on the fingertip, the hand shrinks towards the point it touches, and its
    // position is that of the fingertip.
    hand.SetPivot(kFingertip);
    const auto animator = pointer.AddComponent<Animator>();
    for (const Gesture& gesture : kGestures) animator->AddClip(ClipOf(gesture, hand));
    pointer.SetActive(false);
    return animator;
}

}  // namespace

Ref<TutorialCanvasController> BuildTutorialOverlay(SceneObject& canvas) {
    const auto controller = Page<Controller>(canvas, "Tutorial", kSortingOrder);
    SceneObject& darkLayer = Shape(controller->Object(), "Dark Layer", Fill(), kInk.WithAlpha(0.7f), 0)->Object();
    darkLayer.SetActive(false);
    // The group lets the whole layer fade through one alpha value.
    controller->fadeCanvasGroup = darkLayer.AddComponent<CanvasGroup>();
    controller->pointerAnimator = BuildPointer(controller->Object());
    return controller;
}

}  // namespace Varnholt
