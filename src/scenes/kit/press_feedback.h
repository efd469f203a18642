// Makes a control answer every press: its body sinks and springs back, and it clicks unless the press already made a
// sound of its own. Runs on unscaled time, since popups pause the game.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"
#include "varnholt.h"

namespace Varnholt::kit {

class PressFeedback final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler {
public:
    // A child of the control, which leaves the control's own scale to whatever animates it.
    explicit PressFeedback(Ref<SceneObject> body) : body(body) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnDisable() override;

    Ref<SceneObject> body;
    bool tookPress = false;
};

}  // namespace Varnholt::kit
