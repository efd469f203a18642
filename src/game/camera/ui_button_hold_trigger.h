// Tells when a button is pressed, and when it is let go or the pointer leaves it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"
#include "varnholt.h"

namespace Varnholt {

class UIButtonHoldTrigger final : public Component,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerExitHandler {
public:
    Event<> OnHeld;
    Event<> OnReleased;

    void Release() {
        if (std::exchange(isHeld, false)) OnReleased();
    }

    void OnPointerDown(const PointerEvent& /*event*/) override {
        isHeld = true;
        OnHeld();
    }
    void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Release(); }

private:
    bool isHeld = false;
};

}  // namespace Varnholt
