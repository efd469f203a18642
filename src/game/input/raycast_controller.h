// Hands a press on the board to the arrow under it, or to the selected power-up, and tells a tap from a drag.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

class RaycastController final : public Component {
public:
    static constexpr float DRAG_THRESHOLD_PX = 10;  // the furthest that a tap may travel

    static inline StaticEvent<> OnInputActivated;
    static inline StaticEvent<> OnObjectTouched;  // every press that lands on something clickable

    // Input is off until one of these two; only Enable raises OnInputActivated.
    static void Init();
    static void Enable();
    static void Disable();
    static bool IsActive();
    static void UnloadStatic();

private:
    void OnUpdate() override;
};

}  // namespace Varnholt
