// The geometry of arrow bodies.
#include "game/board/board_cells.h"

#include <algorithm>
#include <cstdlib>

namespace Varnholt {
namespace {

// Answers geometric questions about a body from its cells alone: where its head points, what it
// covers and which diagonal steps it blocks.
int StepTowards(int from, int to) {
    return (to > from) - (to < from);
}

}  // namespace

GridCell HeadDirection(std::span<const GridCell> body) {
    return {StepTowards(body[1].x, body[0].x), StepTowards(body[1].y, body[0].y)};
}

bool IsDiagonal(GridCell step) {
    return std::abs(step.x) == 1 && std::abs(step.y) == 1;
}

bool BodyCovers(std::span<const GridCell> body, GridCell cell) {
    return std::ranges::find(body, cell) != body.end();
}

bool BodyCrossesStep(std::span<const GridCell> body, GridCell from, GridCell to) {
    if (!IsDiagonal(to - from)) return false;
    const GridCell corner{to.x, from.y};
    const GridCell opposite{from.x, to.y};
    const auto joinsCorners = [&](GridCell a, GridCell b) {
        return (a == corner && b == opposite) || (a == opposite && b == corner);
    };
    // For a step from (0, 0) to (1, 1), a body with (1, 0) and (0, 1) next to each other in its
    // path crosses it, in either order.
    return std::ranges::adjacent_find(body, joinsCorners) != body.end();
}

}  // namespace Varnholt
