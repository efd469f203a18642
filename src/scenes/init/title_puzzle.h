// The emblem above the title: arrows draw themselves onto a small board, then slide off it in an order that solves it.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

// Centred on the parent's pivot.
void BuildTitlePuzzle(SceneObject& parent);

}  // namespace Varnholt
