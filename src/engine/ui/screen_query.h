// What a player could tap and read on the canvases at this moment, for tools and tests. It changes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct ReachableControl {
    std::string name;  // of its object
    std::string text;  // of the labels on it
    Vec2 point;        // where a tap reaches it, in screen pixels from the bottom left
};

// The buttons, toggles and input fields that would answer a tap, in drawing order.
std::vector<ReachableControl> ReachableControls();
// Where the objects on the canvases are whose names end in `path`, as "Card/Face" names each "Face" whose parent is a
// "Card": their whole rectangles in screen pixels from the bottom left, in tree order.
std::vector<Rect> ScreenRectsOf(std::string_view path);
// The texts, without their tags, of the labels that are drawn on the screen and not masked away.
std::vector<std::string> VisibleTexts();

}  // namespace engine
