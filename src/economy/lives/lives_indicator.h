// The lives on the menu's top bar and in a level: their number and the time to the next, or what is left of unlimited lives.
#pragma once

#include "engine/scene/component.h"
#include "presentation/values/cached_components.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {
class TweenCase;
}

namespace Varnholt::Framework {

class LivesStatus;

class LivesIndicator final : public Component {
public:
    Ref<Label> livesCountText;
    Ref<Image> infinityImage;
    Ref<Label> durationText;
    Ref<Button> addButton;  // shown only in a scene that has the lives panel
    // Where the duration text lies beside the add button, and without it.
    CachedRectTransform defaultTransformData;
    CachedRectTransform fullTransformData;

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStatusChanged(const LivesStatus& status);
    void EnableAddButton();
    void FadeTo(float alpha);

    Ref<CanvasGroup> canvasGroup;
    std::shared_ptr<TweenCase> fadeTweenCase;
    bool addButonEnabled = false;
};

}  // namespace Varnholt::Framework
