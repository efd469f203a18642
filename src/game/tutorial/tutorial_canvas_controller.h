// The tutorials' overlay: it lifts chosen parts of the interface above a dark layer, and shows a pointing hand.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace Varnholt {

enum class UIAnchorCorner {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// On the overlay's canvas.
class TutorialCanvasController final : public Component {
public:
    // The clips of the hand's animator.
    static constexpr std::string_view POINTER_SWIPE_UP = "Swipe Up";
    static constexpr std::string_view POINTER_SWIPE_DOWN = "Swipe Down";
    static constexpr std::string_view POINTER_SHOW_PU = "Show";
    static constexpr std::string_view POINTER_CLICK = "Click";

    Ref<CanvasGroup> fadeCanvasGroup;  // the dark layer
    Ref<Animator> pointerAnimator;     // the hand

    void Init();

    // The dummy keeps the element's place in its old parent.
    static void ActivateTutorialCanvas(SceneObject& element, bool createDummy, bool fadeImage);
    static void ActivatePointer(Vec3 worldPosition, std::string_view animation);
    // Puts every element back and hides the overlay.
    static void ResetTutorialCanvas();
    static void ResetPointer();

    static void AlignToCorner(SceneObject& rectTransform, UIAnchorCorner corner, Vec2 anchoredPosition);

private:
    // One lifted element, and where it came from.
    class TransformCase {
    public:
        explicit TransformCase(SceneObject& element);

        void SetNewParent(SceneObject& overlay, bool createDummy);
        void Reset();
        void Destroy();

    private:
        void Restore(SceneObject& object) const;

        Ref<SceneObject> rectTransform;
        Ref<SceneObject> parentTransform;
        Vec3 worldPosition;
        Vec2 anchoredPosition;
        Vec2 size;
        Vec3 scale;
        Vec3 rotation;
        int siblingIndex;
        Ref<SceneObject> dummyObject;
        bool isActive = true;
        TweenCasePtr tweenCase;
    };

    void OnDestroy() override;
    void SetShown(bool isShown);

    std::vector<TransformCase> activeTransformCases;
    TweenCasePtr fadeTweenCase;
};

}  // namespace Varnholt
