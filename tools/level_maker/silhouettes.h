// The shapes that a board can take besides a rectangle.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "cell_grid.h"

namespace level_maker {

struct Silhouette {
    // x runs from the axis of symmetry (0) to the side (100), y from the bottom (0) to the top (100).
    using Polygon = std::vector<GridCell>;

    std::string_view name;
    double aspect;  // height over width
    int minWidth;   // in cells; any narrower and nobody would recognise it
    Polygon rightHalf;
    Polygon hole;
};

// From the plainest to the most detailed.
std::span<const Silhouette> Silhouettes();

// A board whose cells are `Open` inside the shape and `Blank` around it.
CellGrid Rasterise(const Silhouette& shape, int width);

// Whether the cell is on the outline of a rasterised shape. A plain rectangle needs no outline and has none.
bool IsOnOutline(const CellGrid& shape, GridCell cell);

}  // namespace level_maker
