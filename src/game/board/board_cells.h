// What the movement rule needs to know of a board, and the geometry of arrow bodies that answers it.
// A body is its cells from head to tail.
#pragma once

#include <span>

#include "game/level/grid_cell.h"

namespace Varnholt {

class IBoardCells {
public:
    virtual ~IBoardCells() = default;

    virtual bool IsInsideGrid(GridCell cell) const = 0;
    // Whether any arrow still on the board covers the cell.
    virtual bool HasArrowAt(GridCell cell) const = 0;
    // Whether `BodyCrossesStep` holds for any arrow still on the board.
    virtual bool DoesArrowCrossDiagonal(GridCell from, GridCell to) const = 0;
};

// The one-cell step, along an axis or a diagonal, in which the head points. The body has two cells or more.
GridCell HeadDirection(std::span<const GridCell> body);

bool IsDiagonal(GridCell step);

bool BodyCovers(std::span<const GridCell> body, GridCell cell);

// Whether the step joins two opposite corners of a 2 x 2 square and a segment of the body joins the other two.
bool BodyCrossesStep(std::span<const GridCell> body, GridCell from, GridCell to);

}  // namespace Varnholt
