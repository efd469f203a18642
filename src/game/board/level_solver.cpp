// The round-by-round solver and the bare board it plays on.
#include "game/board/level_solver.h"

#include <algorithm>

#include "game/board/movement_validator.h"

namespace Varnholt {
namespace {

// Answers the validator's questions about a level from its data alone, so that SolveLevel can play
// it in rounds. Arrows are indices into the level's paths, and removing one only drops its index,
// so the level stays unchanged and must outlive the board.
class BareBoard final : public IBoardCells {
public:
    explicit BareBoard(const LevelData& level) : level(level) {
        for (int index = 0; index < std::ssize(level.arrowPaths); ++index) {
            if (level.arrowPaths[index].IsArrow()) arrows.push_back(index);
        }
    }

    bool IsInsideGrid(GridCell cell) const override { return level.Contains(cell); }

    bool HasArrowAt(GridCell cell) const override {
        return std::ranges::any_of(arrows, [&](int index) { return BodyCovers(Body(index), cell); });
    }

    bool DoesArrowCrossDiagonal(GridCell from, GridCell to) const override {
        return std::ranges::any_of(arrows, [&](int index) { return BodyCrossesStep(Body(index), from, to); });
    }

    bool HasArrowAhead(int index) const {
        const GridCell direction = HeadDirection(Body(index));
        // Walks the same run as CanMove but looks at cells only, not at crossed segments.
        for (GridCell cell = Body(index)[0] + direction; IsInsideGrid(cell); cell += direction) {
            if (HasArrowAt(cell)) return true;
        }
        return false;
    }

    std::span<const GridCell> Body(int index) const { return level.arrowPaths[index].body; }
    const std::vector<int>& Arrows() const { return arrows; }
    void Remove(int index) { std::erase(arrows, index); }

private:
    const LevelData& level;
    std::vector<int> arrows;
};

}  // namespace

LevelSolution SolveLevel(const LevelData& level) {
    BareBoard board(level);
    const MovementValidator validator(board);
    LevelSolution solution;
    while (!board.Arrows().empty()) {
        std::vector<int> leaving;
        for (const int index : board.Arrows()) {
            // Every arrow is judged on the board as the round began. If A blocks only B, A leaves
            // in the first round and B in the second.
            if (validator.CanMove(board.Body(index))) {
                leaving.push_back(index);
            } else if (IsDiagonal(HeadDirection(board.Body(index))) && !board.HasArrowAhead(index)) {
                solution.crossingMatters = true;
            }
        }
        // The remaining arrows block one another; the rounds so far are returned with solved still
        // false.
        if (leaving.empty()) return solution;
        for (const int index : leaving) board.Remove(index);
        solution.rounds.push_back(std::move(leaving));
    }
    solution.solved = true;
    return solution;
}

}  // namespace Varnholt
