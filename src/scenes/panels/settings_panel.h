// The settings panel, with the switches "Music", "Sound" and "Vibration".
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt {

void BuildMenuSettingsPanel(SceneObject& panels, Ref<Button> openButton);
// With the buttons "Replay" and "Menu" as well.
void BuildLevelSettingsPanel(SceneObject& panels);

}  // namespace Varnholt
