// Covers a board with arrows in the order in which they can leave it. A new arrow's way out may pass over earlier
// arrows but over no cell that is still open, so no later arrow can block it and the board is always solvable.
#pragma once

#include <vector>

#include "cell_grid.h"
#include "dice.h"

namespace level_maker {

using Body = std::vector<GridCell>;

struct WeaveStyle {
    double meanLength = 4;    // in cells
    double straightness = 2;  // how much likelier a body goes straight on than round a corner
    double tangle = 1;        // how much a head prefers to wait behind the latest arrows; 0 makes a shallow board
    double cunning = 0;       // how much it prefers a blocker far away, which is easy to overlook
    int diagonals = 0;        // the number of diagonal arrows to aim for
    bool crossings = false;   // diagonal arrows seek to be blocked by each other's segments
};

// The bodies that cover the board's `Open` cells, but for the odd cell that no arrow could reach.
std::vector<Body> Weave(const CellGrid& board, const WeaveStyle& style, Dice& dice);

}  // namespace level_maker
