// The two ways in which a page's parts come and go. Starting one ends the one that was running; `immediately`
// jumps to the end and calls back at once.
#pragma once

#include "engine/scene/component.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class CanvasGroup;
}

namespace Varnholt::Framework::Core {

// Fades an object's canvas group, on unscaled time.
class UIFadeAnimation {
public:
    UIFadeAnimation() = default;
    // Adds a canvas group to an object that has none.
    explicit UIFadeAnimation(SceneObject& object);
    explicit UIFadeAnimation(const Component& component) : UIFadeAnimation(component.Object()) {}

    void Show(float duration = 0.4f, float delay = 0, bool immediately = false, SimpleCallback onCompleted = {});
    void Hide(float duration = 0.4f, float delay = 0, bool immediately = false, SimpleCallback onCompleted = {});

private:
    void Fade(float alpha, const TweenTiming& timing, bool immediately, SimpleCallback onCompleted);

    Ref<CanvasGroup> fadeCanvasGroup;
    TweenCasePtr fadeTweenCase;
};

// Scales an object between nothing and its full size by way of `scaleMultiplier`, on scaled time.
class UIScaleAnimation {
public:
    UIScaleAnimation() = default;
    explicit UIScaleAnimation(SceneObject& object) : transform(object) {}
    explicit UIScaleAnimation(const Component& component) : transform(component.Object()) {}

    void Show(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Hide(float scaleMultiplier = 1.1f, float duration = 0.5f, float delay = 0, bool immediately = false,
              SimpleCallback onCompleted = {});
    void Unload();

    Ref<SceneObject> Transform() const { return transform; }

private:
    bool BeginOrFinish(float endScale, bool immediately, const SimpleCallback& onCompleted);

    Ref<SceneObject> transform;
    TweenCasePtr scaleTweenCase;
};

}  // namespace Varnholt::Framework::Core
