// A table of colours by id, for authoring. The board draws each arrow in the colour that its path stores.
#pragma once

#include <map>
#include <string_view>

#include "engine/base/color.h"
#include "varnholt.h"

namespace Varnholt {

class ArrowColorPalette {
public:
    static const std::map<int, Color>& Colors();

    // Warns and gives white for an unknown id.
    static Color GetColor(int id);
    // The "#" is optional. White for an empty text; warns and gives magenta for one that is no colour.
    static Color HexToColor(std::string_view hex);
    static Color GetRandomColor();
};

}  // namespace Varnholt
