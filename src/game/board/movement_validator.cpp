// The movement rule.
#include "game/board/movement_validator.h"

namespace Varnholt {
namespace {

// A head that lies on its next cell points nowhere, and its run would never reach the edge.
bool HasDirection(std::span<const GridCell> body) {
    return body.size() >= 2 && body[0] != body[1];
}

}  // namespace

bool MovementValidator::CanMove(std::span<const GridCell> arrowBody) const {
    if (!HasDirection(arrowBody)) return false;
    const GridCell direction = HeadDirection(arrowBody);
    // Starts one cell past the head: from (2, 2) with direction (1, 0) on a 5 × 5 board it checks
    // (3, 2) and (4, 2).
    for (GridCell cell = arrowBody[0] + direction; board.IsInsideGrid(cell); cell += direction) {
        if (board.HasArrowAt(cell) || CrossesSegment(cell, direction)) return false;
    }
    return true;
}

std::vector<GridCell> MovementValidator::GetValidMoves(GridCell, std::span<const GridCell> currentBody) const {
    std::vector<GridCell> run;
    if (!HasDirection(currentBody)) return run;
    const GridCell direction = HeadDirection(currentBody);
    for (GridCell cell = currentBody[0] + direction; board.IsInsideGrid(cell); cell += direction) {
        // Stops before the cell is added, so the run ends on the near side of the crossing.
        if (CrossesSegment(cell, direction)) break;
        run.push_back(cell);
    }
    return run;
}

bool MovementValidator::IsValidPosition(GridCell position) const {
    return board.IsInsideGrid(position);
}

bool MovementValidator::CrossesSegment(GridCell cell, GridCell direction) const {
    // Only a diagonal step can slip between two cells: going from (1, 1) to (2, 2) crosses an
    // arrow lying from (1, 2) to (2, 1) without sharing a cell.
    return IsDiagonal(direction) && board.DoesArrowCrossDiagonal(cell - direction, cell);
}

}  // namespace Varnholt
