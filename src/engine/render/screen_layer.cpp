/*
 * Enters a layer in the stage's paint list and takes it out, at the latest on destruction.
 */
#include "engine/render/screen_layer.h"

#include "engine/render/stage.h"

namespace engine {

ScreenLayer::~ScreenLayer() {
    HideLayer();
}

void ScreenLayer::ShowLayer() {
    // Showing a layer again lists it once, now last among its equals.
    HideLayer();
    Stage::Current().layers.Add(this);
}

void ScreenLayer::HideLayer() {
    if (Stage::Exists()) Stage::Current().layers.Remove(this);
}

}  // namespace engine
