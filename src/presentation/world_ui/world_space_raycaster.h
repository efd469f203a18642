// Finds the world-space button under a pointer. Of several, the one whose object is nearest to the main camera wins,
// and among equals the one that was enabled first.
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

class WorldSpaceButton;

class WorldSpaceRaycaster {
public:
    static void AddWorldSpaceButton(WorldSpaceButton& button);
    static void RemoveWorldSpaceButton(WorldSpaceButton& button);

    // Clicks the button at a screen position; false when there is none.
    static bool Raycast(Vec2 pointerPosition);
    // Presses the button under the pointer, which OnPointerUp then releases and clicks.
    static bool Raycast(const PointerEvent& pointerEvent);
    static void OnPointerUp(const PointerEvent& pointerEvent);
};

}  // namespace Varnholt::Framework::Core
