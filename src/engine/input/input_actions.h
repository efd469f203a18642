// Named views of the pointer, for code that asks for "Click" and not for a particular button.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

// Reads as idle until it is enabled.
class InputAction {
public:
    explicit InputAction(std::string name, MouseButton button = MouseButton::Left)
        : name(std::move(name)), button(button) {}

    const std::string& Name() const { return name; }
    void Enable() { isEnabled = true; }

    Vec2 ReadPosition() const { return isEnabled ? Input::PointerPosition() : Vec2(0); }
    bool WasPressedThisFrame() const { return isEnabled && Input::WasPressed(button); }
    bool WasReleasedThisFrame() const { return isEnabled && Input::WasReleased(button); }

private:
    std::string name;
    MouseButton button;
    bool isEnabled = false;
};

struct InputActionSet {
    std::vector<std::shared_ptr<InputAction>> actions;

    // Null for an unknown name.
    std::shared_ptr<InputAction> FindAction(std::string_view name) const {
        for (const auto& action : actions) {
            if (action->Name() == name) return action;
        }
        return nullptr;
    }
};

}  // namespace engine
