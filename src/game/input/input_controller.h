// Publishes the scene's pointer position and click action. It comes before whatever reads them in a frame.
#pragma once

#include "engine/input/input_actions.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

class InputController final : public Component {
public:
    static constexpr std::string_view kPointAction = "Point";
    static constexpr std::string_view kClickAction = "Click";

    InputActionSet inputActions;

    static const InputActionSet& InputActionsAsset();
    static Vec2 MousePosition();              // screen pixels
    static const InputAction* ClickAction();  // null until a controller has woken

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<InputAction> EnableAction(std::string_view name) const;

    std::shared_ptr<InputAction> mousePositionAction;
};

}  // namespace Varnholt
