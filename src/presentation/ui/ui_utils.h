// Small helpers of the UI layer: fitting canvases to the screen, and wiring and faking pointer events.
#pragma once

#include <functional>

#include "engine/ui/pointer/pointer_event.h"
#include "varnholt.h"

namespace engine {
class Button;
class Camera;
class CanvasScaler;
class Component;
}  // namespace engine

namespace Varnholt::Framework::Core {

namespace UIUtils {

// Keeps the reference height on a screen wider than 9:16, and the reference width on any other.
void MatchSize(CanvasScaler& scaler);
bool IsWideScreen(const Camera& camera);

float GetDeviceDiagonalSizeInInches();
float GetDeviceDiagonalSizeInInches(const Camera& camera);
// The longer side over the shorter.
float GetAspectRatio(const Camera& camera);

}  // namespace UIUtils

namespace UIExtensions {

// Selects the button, clicks it a frame later and lets go of it shortly after.
void ClickButton(Button& button);

void AddEvent(SceneObject& object, PointerEventType triggerType, std::function<void(const PointerEvent&)> action);
void AddEvent(const Component& component, PointerEventType triggerType,
              std::function<void(const PointerEvent&)> action);

}  // namespace UIExtensions

}  // namespace Varnholt::Framework::Core
