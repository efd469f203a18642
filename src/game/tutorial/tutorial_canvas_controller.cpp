// Lifting elements onto the overlay and putting them back.
#include "game/tutorial/tutorial_canvas_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt {
namespace {

constexpr float kFadeTime = 0.3f;

// Set by Init and dereferenced unchecked by the static methods that work on the overlay, so Init
// must run before them.
Static<Ref<TutorialCanvasController>> instance;

// The enum runs row by row from the top while anchors count up from the bottom, hence 2 - row.
// BottomRight is 8: column 2, row 2, so (2, 0) / 2 = (1, 0). A value outside the enum gives the
// bottom-left corner.
Vec2 AnchorOf(UIAnchorCorner corner) {
    if (corner < UIAnchorCorner::TopLeft || corner > UIAnchorCorner::BottomRight) return Vec2(0);
    const int column = static_cast<int>(corner) % 3;
    const int row = static_cast<int>(corner) / 3;
    return Vec2(column, 2 - row) / 2.f;
}

}  // namespace

void TutorialCanvasController::Init() {
    *instance = this;
    SetShown(false);
    activeTransformCases.clear();
}

void TutorialCanvasController::ActivateTutorialCanvas(SceneObject& element, bool createDummy, bool fadeImage) {
    TutorialCanvasController& self = **instance;
    self.activeTransformCases.emplace_back(element).SetNewParent(self.Object(), createDummy);
    self.SetShown(true);

    CanvasGroup& darkLayer = *self.fadeCanvasGroup;
    // Lifting a second element while the layer is already on must not restart the fade from
    // transparent.
    if (!fadeImage || darkLayer.Object().ActiveSelf()) return;
    TweenExtensions::KillActive(self.fadeTweenCase);
    darkLayer.Object().SetActive(true);
    darkLayer.SetAlpha(0);
    self.fadeTweenCase = UITweenCases::DOFade(darkLayer, 1, kFadeTime);
}

void TutorialCanvasController::ActivatePointer(Vec3 worldPosition, std::string_view animation) {
    TutorialCanvasController& self = **instance;
    SceneObject& hand = self.pointerAnimator->Object();
    hand.SetActive(true);
    hand.SetAsLastSibling();
    self.SetShown(true);

    if (const Ref<Camera> camera = Camera::Main()) {
        const SceneObject& mainCanvas = UIController::MainCanvas()->Object();
        const Vec2 screenPoint(camera->WorldToScreenPoint(worldPosition));
        // A point off the main canvas leaves the hand where it was, though it is still shown and
        // animated.
        if (RectContainsScreenPoint(mainCanvas, screenPoint)) {
            hand.SetLocalPosition({ScreenPointToLocal(mainCanvas, screenPoint), 0});
        }
    }
    self.pointerAnimator->Play(animation);
}

void TutorialCanvasController::ResetTutorialCanvas() {
    TutorialCanvasController& self = **instance;
    // Last first, so that each element finds its siblings as it left them.
    for (; !self.activeTransformCases.empty(); self.activeTransformCases.pop_back()) {
        // Without dummies, lifting A and then B out of A, B, C records index 0 for both. Undoing B
        // first gives B, C and then A, B, C; undoing A first would end in B, A, C.
        self.activeTransformCases.back().Reset();
    }
    TweenExtensions::KillActive(self.fadeTweenCase);
    self.fadeCanvasGroup->SetAlpha(0);
    self.fadeCanvasGroup->Object().SetActive(false);
    ResetPointer();
}

void TutorialCanvasController::ResetPointer() {
    TutorialCanvasController& self = **instance;
    self.pointerAnimator->Object().SetActive(false);
    // This switches off the whole overlay canvas, not just the hand; the next lift or pointer
    // switches it on again.
    self.SetShown(false);
}

void TutorialCanvasController::AlignToCorner(SceneObject& rectTransform, UIAnchorCorner corner, Vec2 anchoredPosition) {
    const Vec2 anchor = AnchorOf(corner);
    rectTransform.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the position is the offset between matching corners: (-10,
    // -10) at TopRight leaves a gap of 10 units on both sides.
    rectTransform.SetPivot(anchor);
    rectTransform.SetAnchoredPosition(anchoredPosition);
}

void TutorialCanvasController::OnDestroy() {
    // Only stops the pending moves; no element is given back to its parent during teardown.
    for (TransformCase& lifted : activeTransformCases) lifted.Destroy();
    activeTransformCases.clear();
    TweenExtensions::KillActive(fadeTweenCase);
}

void TutorialCanvasController::SetShown(bool isShown) {
    GetComponent<Canvas>()->SetEnabled(isShown);
}

TutorialCanvasController::TransformCase::TransformCase(SceneObject& element)
    : rectTransform(element),
      parentTransform(element.Parent()),
      worldPosition(element.Position()),
      anchoredPosition(element.AnchoredPosition()),
      size(element.SizeDelta()),
      scale(element.LocalScale()),
      rotation(element.LocalEulerAngles()),
      siblingIndex(element.SiblingIndex()) {}

void TutorialCanvasController::TransformCase::SetNewParent(SceneObject& overlay, bool createDummy) {
    rectTransform->SetParent(&overlay);
    // The anchored position means something else under the new parent, so the world position is
    // what keeps the element in place.
    rectTransform->SetPosition(worldPosition);
    if (!createDummy) return;

    dummyObject = parentTransform->AddChild("[TUTORIAL DUMMY]");
    dummyObject->SetAnchors(rectTransform->AnchorMin(), rectTransform->AnchorMax());
    dummyObject->SetPivot(rectTransform->Pivot());
    Restore(*dummyObject);

    // Holds its own references rather than `this`: the case sits in a vector, which may relocate
    // it when another element is lifted before the next frame. Either object may be gone by then,
    // hence the check.
    const auto moveOntoDummy = [element = rectTransform, dummy = dummyObject] {
        if (element && dummy) element->SetPosition(dummy->Position());
    };
    if (parentTransform->GetComponent<LinearLayoutGroup>()) {
        tweenCase = Tween::NextFrame(moveOntoDummy);  // the layout must settle first
    } else {
        moveOntoDummy();
    }
}

void TutorialCanvasController::TransformCase::Reset() {
    if (!isActive) return;
    Destroy();
    // Removed at once, so that it no longer takes up a sibling index when the element returns to
    // its own. This happens even if the element or its parent is gone.
    if (dummyObject) dummyObject->DestroyNow();
    if (!rectTransform || !parentTransform) return;
    rectTransform->SetParent(parentTransform.Get());
    Restore(*rectTransform);
}

void TutorialCanvasController::TransformCase::Destroy() {
    TweenExtensions::KillActive(tweenCase);
    isActive = false;
}

// Serves both the dummy and the returning element. Anchors and pivot are not covered: the dummy
// must be given them beforehand, since the position and size set here are relative to them.
void TutorialCanvasController::TransformCase::Restore(SceneObject& object) const {
    object.SetAnchoredPosition(anchoredPosition);
    object.SetSizeDelta(size);
    object.SetLocalScale(scale);
    object.SetLocalEulerAngles(rotation);
    object.SetSiblingIndex(siblingIndex);
}

}  // namespace Varnholt
