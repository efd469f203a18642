// Lets pointers hit the graphics of the canvas on its object. Every canvas that takes input needs its own, nested
// ones too; disable it to let pointers pass through that canvas.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class GraphicRaycaster final : public Component {};

}  // namespace engine
