// A control that reports clicks.
#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) onClick();
    }
};

}  // namespace engine
