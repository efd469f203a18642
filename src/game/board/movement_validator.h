// The one rule of the puzzle: an arrow may leave when the straight run from its head to the edge is free.
#pragma once

#include <span>
#include <vector>

#include "game/board/board_cells.h"

namespace Varnholt {

class IMovementValidator {
public:
    virtual ~IMovementValidator() = default;

    // False when the run meets an arrow (this one included) or crosses a diagonal segment, and for fewer than 2 cells.
    virtual bool CanMove(std::span<const GridCell> arrowBody) const = 0;
    // The run from the head to the edge or to the first crossed diagonal segment; arrows' cells do not end it.
    virtual std::vector<GridCell> GetValidMoves(GridCell fromPosition, std::span<const GridCell> currentBody) const = 0;
    virtual bool IsValidPosition(GridCell position) const = 0;
};

class MovementValidator final : public IMovementValidator {
public:
    // The board must outlive the validator.
    explicit MovementValidator(const IBoardCells& board) : board(board) {}

    bool CanMove(std::span<const GridCell> arrowBody) const override;
    std::vector<GridCell> GetValidMoves(GridCell fromPosition, std::span<const GridCell> currentBody) const override;
    bool IsValidPosition(GridCell position) const override;

private:
    bool CrossesSegment(GridCell cell, GridCell direction) const;

    const IBoardCells& board;
};

}  // namespace Varnholt
