// Lifting elements onto the overlay and putting them back.
#include "game/tutorial/tutorial_canvas_controller.h"

#include <algorithm>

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

Static<Ref<TutorialCanvasController>> instance;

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
    SetDarkness(Vec2(1), Vec2(1));
    activeTransformCases.clear();
}

bool TutorialCanvasController::IsReady() {
    const Ref<TutorialCanvasController> self = *instance;
    return self && self->fadeCanvasGroup && self->pointerAnimator;
}

void TutorialCanvasController::ActivateTutorialCanvas(SceneObject& element, bool createDummy, bool fadeImage) {
    TutorialCanvasController& self = **instance;
    self.activeTransformCases.emplace_back(element).SetNewParent(self.Object(), createDummy);
    self.SetShown(true);

    CanvasGroup& darkLayer = *self.fadeCanvasGroup;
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
        if (RectContainsScreenPoint(mainCanvas, screenPoint)) {
            hand.SetLocalPosition({ScreenPointToLocal(mainCanvas, screenPoint), 0});
        }
    }
    self.pointerAnimator->Play(animation);
    self.pointerArea = self.SweepOfPointer();
}

// The clip is posed at a few moments of its loop and put back at its start, where playing it left it.
Rect TutorialCanvasController::SweepOfPointer() const {
    constexpr int kMoments = 8;
    const SceneObject& pointer = pointerAnimator->Object();
    const AnimationClip* clip = pointerAnimator->CurrentClip();
    std::optional<Rect> sweep;
    for (int moment = 0; moment <= (clip ? kMoments : 0); ++moment) {
        if (clip && clip->pose) clip->pose(clip->length * static_cast<float>(moment % kMoments) / kMoments, 1);
        for (const SceneObject* part : pointer.Children()) {
            const Rect rect = part->WorldRect();
            sweep = sweep ? Union(*sweep, rect) : rect;
        }
    }
    return sweep.value_or(pointer.WorldRect());
}

std::optional<Rect> TutorialCanvasController::PointerArea() {
    const Ref<TutorialCanvasController> self = *instance;
    return self && self->pointerAnimator && self->pointerAnimator->Object().ActiveInHierarchy() ? self->pointerArea
                                                                                                : std::nullopt;
}

void TutorialCanvasController::ResetTutorialCanvas() {
    TutorialCanvasController& self = **instance;
    // Last first, so that each element finds its siblings as it left them.
    for (; !self.activeTransformCases.empty(); self.activeTransformCases.pop_back()) {
        self.activeTransformCases.back().Reset();
    }
    TweenExtensions::KillActive(self.fadeTweenCase);
    self.fadeCanvasGroup->SetAlpha(0);
    self.fadeCanvasGroup->Object().SetActive(false);
    self.SetDarkness(Vec2(1), Vec2(1));
    ResetPointer();
}

void TutorialCanvasController::ResetPointer() {
    TutorialCanvasController& self = **instance;
    self.pointerAnimator->Object().SetActive(false);
    self.SetShown(false);
}

void TutorialCanvasController::Spotlight(Rect screenArea) {
    TutorialCanvasController& self = **instance;
    const SceneObject& layer = self.fadeCanvasGroup->Object();
    const Vec2 size(std::max(layer.Size().x, 1.f), std::max(layer.Size().y, 1.f));
    const Vec2 corner = -size * layer.Pivot();
    const auto fraction = [&](Vec2 screenPoint) {
        const Vec2 share = (ScreenPointToLocal(layer, screenPoint) - corner) / size;
        return Vec2(Clamp01(share.x), Clamp01(share.y));
    };
    self.SetDarkness(fraction(screenArea.Min()), fraction(screenArea.Max()));
}

void TutorialCanvasController::SetDarkness(Vec2 windowMin, Vec2 windowMax) {
    const std::array<std::pair<Vec2, Vec2>, 4> parts{{
        {{0, 0}, {1, windowMin.y}},
        {{0, windowMax.y}, {1, 1}},
        {{0, windowMin.y}, {windowMin.x, windowMax.y}},
        {{windowMax.x, windowMin.y}, {1, windowMax.y}},
    }};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (!darkParts[index]) continue;
        darkParts[index]->SetAnchors(parts[index].first, parts[index].second);
        darkParts[index]->SetSizeDelta(Vec2(0));
        darkParts[index]->SetAnchoredPosition(Vec2(0));
    }
}

void TutorialCanvasController::AlignToCorner(SceneObject& rectTransform, UIAnchorCorner corner, Vec2 anchoredPosition) {
    const Vec2 anchor = AnchorOf(corner);
    rectTransform.SetAnchors(anchor, anchor);
    rectTransform.SetPivot(anchor);
    rectTransform.SetAnchoredPosition(anchoredPosition);
}

void TutorialCanvasController::OnDestroy() {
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
    rectTransform->SetPosition(worldPosition);
    if (!createDummy) return;

    dummyObject = parentTransform->AddChild("[TUTORIAL DUMMY]");
    dummyObject->SetAnchors(rectTransform->AnchorMin(), rectTransform->AnchorMax());
    dummyObject->SetPivot(rectTransform->Pivot());
    Restore(*dummyObject);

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
    if (dummyObject) dummyObject->DestroyNow();
    if (!rectTransform || !parentTransform) return;
    rectTransform->SetParent(parentTransform.Get());
    Restore(*rectTransform);
}

void TutorialCanvasController::TransformCase::Destroy() {
    TweenExtensions::KillActive(tweenCase);
    isActive = false;
}

void TutorialCanvasController::TransformCase::Restore(SceneObject& object) const {
    object.SetAnchoredPosition(anchoredPosition);
    object.SetSizeDelta(size);
    object.SetLocalScale(scale);
    object.SetLocalEulerAngles(rotation);
    object.SetSiblingIndex(siblingIndex);
}

}  // namespace Varnholt
