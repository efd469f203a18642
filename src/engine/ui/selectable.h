// The base of the controls. A control is hit through any raycast target on or below its object, and its tints
// colour all of those graphics.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

class Image;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The control's face, when that is not the image on its own object.
    Ref<Image> targetImage;
    Color pressedTint = Color::White;
    Color disabledTint{0.7f, 0.7f, 0.74f, 1};

    // The control's own switch. A locked CanvasGroup stops it too, without tinting it.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Whether it would answer now: active, enabled, switched on and in no locked group.
    bool IsInteractable() const;

    Ref<Image> GetImage() const;
    bool IsPressed() const { return isPressed; }
    Color Tint() const;
    void Select();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    bool interactable = true;
    bool isPressed = false;
};

}  // namespace engine
