// Colours from other notations.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/color.h"

namespace engine {

// Each from 0 to 1; the hue wraps round. The colour is opaque.
Color ColorFromHsv(float hue, float saturation, float value);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red".
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
