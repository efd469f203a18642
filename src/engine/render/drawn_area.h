// Where things in the world are painted on the screen, found by painting them once more into a list that is never
// shown: what a renderer draws, to its last pixel, whatever its shape.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class SceneObject;

// Boxes that hold all that the object and those below it paint, through each camera that sees them, in screen
// pixels from the bottom left, with little else in them: a bent line gives a box for each straight stretch and a few
// for each bend. Empty where nothing of it is painted. It changes nothing that is shown.
std::vector<Rect> DrawnParts(const SceneObject& object);
// The box around them all.
std::optional<Rect> DrawnArea(const SceneObject& object);
// The drawn parts of the active objects of the loaded scenes whose names end in `path`, as "Arrow/Head" names each
// "Head" whose parent is an "Arrow", in tree order.
std::vector<Rect> DrawnPartsOf(std::string_view path);

}  // namespace engine
