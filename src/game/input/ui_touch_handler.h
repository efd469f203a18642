// Notes the presses on a UI surface.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_event.h"
#include "varnholt.h"

namespace Varnholt {

// One flag serves all pointers and the event's details are ignored, so IsMouseDown tells whether
// the latest event was a down or an up, whichever pointer sent it.
class UITouchHandler final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool IsMouseDown() const { return isMouseDown; }

    void OnPointerDown(const PointerEvent& /*event*/) override {
        Log::Info("[UI Module] On screen touched.");
        isMouseDown = true;
    }
    void OnPointerUp(const PointerEvent& /*event*/) override { isMouseDown = false; }

private:
    bool isMouseDown = false;
};

}  // namespace Varnholt
