// One counter of the currency bar. It sizes itself to its text, and fades in and out.
#pragma once

#include <array>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "presentation/values/callbacks.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class LayoutElement;
}  // namespace engine

namespace Varnholt::Framework::Core {
class TweenCase;
}

namespace Varnholt::Framework {

class Currency;

struct CurrencyUIHelper {
    static constexpr float PANEL_HEIGHT = 115;
    static inline const std::array<Vec2, 6> PANEL_SIZES{{{200, PANEL_HEIGHT},
                                                         {215, PANEL_HEIGHT},
                                                         {240, PANEL_HEIGHT},
                                                         {268, PANEL_HEIGHT},
                                                         {285, PANEL_HEIGHT},
                                                         {300, PANEL_HEIGHT}}};

    // For a text of that many characters.
    static Vec2 GetPanelSize(int length) {
        return length >= 0 && length < std::ssize(PANEL_SIZES) ? PANEL_SIZES[length] : PANEL_SIZES.back();
    }
};

class CurrencyUI final : public Component {
public:
    Ref<Label> text;
    Ref<Image> icon;

    // Leaves the counter transparent.
    void Init(Framework::Currency& shown);
    void Redraw();
    void SetAmount(int amount);

    void Show();
    void ShowImmediately();
    // Fades, folds up, and switches its object off.
    void Hide();
    // Stops the fade where it is.
    void Clear();

    // Hides after that long, unless the wait is begun again or killed.
    void DisableAfter(float seconds, SimpleCallback onDisable = {});
    void ResetDisable();
    void KillDisable();

    SceneObject& RectTransform() const { return Object(); }
    const std::string& Text() const;
    const Sprite& Icon() const;
    bool IsVisible() const { return Object().ActiveSelf(); }
    Framework::Currency* Currency() const { return currency; }

private:
    void Unfold();

    Ref<CanvasGroup> canvasGroup;
    Ref<LayoutElement> layoutElement;
    std::shared_ptr<TweenCase> fadeTweenCase;
    std::shared_ptr<TweenCase> disableTweenCase;
    Framework::Currency* currency = nullptr;
};

}  // namespace Varnholt::Framework
