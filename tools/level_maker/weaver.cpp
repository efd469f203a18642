// Choosing heads and growing bodies.
#include "weaver.h"

#include <cmath>
#include <optional>

#include "game/board/board_cells.h"
#include "silhouettes.h"

namespace level_maker {
namespace {

using Varnholt::BodyCrossesStep;
using Varnholt::IsDiagonal;

constexpr double FreeHeadWeight = 0.15;
constexpr double CrossingWeight = 40;
constexpr double StubWeight = 0.1;    // of a head whose body could not grow past two cells
constexpr double OutlineWeight = 12;  // a silhouette is recognised only where bodies trace its outline
// The long share is drawn only after the short one has missed, so long bodies are 0.75 * 0.15,
// about 11 in 100.
constexpr double ShortShare = 0.25;
constexpr double LongShare = 0.15;
// Includes the step from the head to the second cell, which `Place` lays itself.
constexpr int MaxDiagonalSteps = 3;
// By the number of open cells beside a cell. Taking the nooks first leaves no stranded cells, and lays bodies
// alongside each other.
constexpr std::array<double, 5> NookWeights{8, 4, 1.6, 0.7, 0.7};

// A head's round is one more than the highest round among the arrows in its way, and 1 if there
// are none.
struct Head {
    GridCell cell;
    GridCell direction;
    int round = 1;            // in which it can leave
    int blockerDistance = 0;  // to the arrow it waits for longest
    bool heldByCrossing = false;
};

class Weaver {
public:
    // `shape` refers to the caller's grid and stays as it was, while `board` is a copy that fills
    // up. The caller's grid, style and dice must outlive the weaver.
    Weaver(const CellGrid& board, const WeaveStyle& style, Dice& dice)
        : shape(board), board(board), style(style), dice(dice), cellCount(board.Count(Open)) {}

    // Every placed arrow uses up at least two open cells, so the loop ends. The bodies come out in
    // an order in which they can leave.
    std::vector<Body> Run() {
        while (const std::optional<Head> head = ChooseHead()) {
            Place(*head);
            AbsorbStrandedCells();
        }
        return bodies;
    }

private:
    bool IsOpen(GridCell cell) const { return board.Contains(cell) && board[cell] == Open; }

    // Counts straight steps only, so the result is 0 to 4 and always fits `NookWeights`.
    int OpenNeighbours(GridCell cell) const {
        return static_cast<int>(std::ranges::count_if(AxisSteps, [&](GridCell step) { return IsOpen(cell + step); }));
    }

    std::optional<int> ArrowCrossing(GridCell from, GridCell to) const {
        if (!IsDiagonal(to - from)) return std::nullopt;
        // A segment that crosses this step must join the other two corners of the same square, so
        // looking at one of them is enough. From (2, 2) to (3, 3) the crossing segment joins (3,
        // 2) and (2, 3), and (3, 2) is looked up.
        const int arrow = board[{to.x, from.y}];
        if (arrow >= 0 && BodyCrossesStep(bodies[arrow], from, to)) return arrow;
        return std::nullopt;
    }

    // A diagonal segment may cut neither another segment nor the way out of an arrow that must leave before it.
    bool CanStep(GridCell from, GridCell step) const {
        const GridCell to = from + step;
        if (!IsOpen(to)) return false;
        if (!IsDiagonal(step)) return true;
        const auto cuts = [&](const Body& run) { return BodyCrossesStep(run, from, to); };
        // Checks the segments already laid and then the recorded ways out, which may lead over
        // cells that are still open.
        return !ArrowCrossing(from, to) && std::ranges::none_of(diagonalRuns, cuts);
    }

    std::optional<Head> TryHead(GridCell cell, GridCell direction) const {
        // A body has at least two cells, so the one behind the head must be free as well.
        if (!CanStep(cell, -direction)) return std::nullopt;
        Head head{cell, direction};
        int distance = 1;
        const auto waitFor = [&](int arrow, bool crossing) {
            // Blockers of rounds 1, 2 and 1, met in that order, raise the head to round 2, then 3,
            // then leave it there. The distance kept is that of the round 2 arrow; among equals
            // the nearest one counts.
            if (heads[arrow].round >= head.round) head = {cell, direction, heads[arrow].round + 1, distance, crossing};
        };
        for (GridCell ahead = cell + direction; board.Contains(ahead); ahead += direction, ++distance) {
            // A later arrow could settle on an open cell and block this one for good. The rule
            // also keeps the arrow's own body out of its way, since bodies grow only into open
            // cells.
            if (board[ahead] == Open) return std::nullopt;
            if (board[ahead] != Blank) waitFor(board[ahead], false);
            if (const std::optional<int> arrow = ArrowCrossing(ahead - direction, ahead)) waitFor(*arrow, true);
        }
        return head;
    }

    double Weight(const Head& head) const {
        // With tangle 2 and cunning 0.5, a head of round 3 whose blocker is 4 cells away gets 9 *
        // 3 = 27. Tangle 0 makes all rounds equal.
        double weight = std::pow(head.round, style.tangle) * (1 + style.cunning * head.blockerDistance);
        if (head.round == 1) weight *= FreeHeadWeight;
        if (head.heldByCrossing) weight *= style.crossings ? CrossingWeight : 0;
        // The head's own cell is still open here, so for a straight head a count of 1 means that
        // the body has nowhere further to go.
        if (OpenNeighbours(head.cell - head.direction) <= 1) weight *= StubWeight;
        // A board whose arrows mostly point one way is read at a glance.
        const double alike = 1.0 + std::ranges::count(heads, head.direction, &Head::direction);
        // Squared, so that with three heads already pointing this way the weight falls to a
        // sixteenth.
        return weight / (alike * alike);
    }

    std::optional<Head> ChooseAmong(std::span<const GridCell> directions) {
        std::vector<Head> candidates;
        std::vector<double> weights;
        for (const GridCell& cell : board.CellsWith(Open)) {
            for (const GridCell& direction : directions) {
                const std::optional<Head> head = TryHead(cell, direction);
                if (!head) continue;
                candidates.push_back(*head);
                weights.push_back(Weight(*head));
            }
        }
        // Must come before the draw, which needs something to choose from. An empty result for the
        // straight directions is what ends `Run`.
        if (candidates.empty()) return std::nullopt;
        return candidates[dice.Weighted(weights)];
    }

    // Diagonal arrows are spread evenly over the order of leaving.
    bool DiagonalIsDue() const {
        // On a board without open cells this is 0 / 0, and the comparison below is then false, so
        // the weaving ends with no bodies.
        const double covered = 1.0 - static_cast<double>(board.Count(Open)) / cellCount;
        // For three diagonals they fall due once 17.5%, 42.5% and 67.5% of the cells are covered.
        return covered * (style.diagonals + 1) > diagonalRuns.size() + 0.7 &&
               std::ssize(diagonalRuns) < style.diagonals;
    }

    std::optional<Head> ChooseHead() {
        if (DiagonalIsDue()) {
            // Relies on the diagonals being the last four of `AllSteps`. If none fits, a straight
            // arrow is placed and the diagonal stays due for the next turn.
            if (const std::optional<Head> head = ChooseAmong(std::span(AllSteps).last(4))) return head;
        }
        return ChooseAmong(AxisSteps);
    }

    int ChooseLength() {
        double factor = dice.Within(0.7, 1.4);
        if (dice.Chance(ShortShare)) {
            factor = dice.Within(0.35, 0.7);
        } else if (dice.Chance(LongShare)) {
            factor = dice.Within(1.7, 2.8);
        }
        // For a mean of 4, usual bodies get 3 to 6 cells, short ones 2 or 3 and long ones 7 to 11.
        // The floor of 2 matches what `Place` lays in any case.
        return std::max(2, static_cast<int>(std::lround(style.meanLength * factor)));
    }

    // All cells are added here, which keeps the board and the bodies in agreement. The head is a
    // body's first cell and the tail its last.
    void Extend(int arrow, GridCell cell) {
        board[cell] = arrow;
        bodies[arrow].push_back(cell);
    }

    // A turn sharper than a right angle is hard to read.
    static bool IsGentleTurn(const Body& body, GridCell step) {
        const GridCell heading = body.back() - body[body.size() - 2];
        // The dot product is negative for a turn beyond 90 degrees. After heading (1, 1), a step
        // (1, 0) gives 1 and passes, while (-1, 0) gives -1 and fails. The body must already have
        // two cells.
        return heading.x * step.x + heading.y * step.y >= 0;
    }

    bool Grow(int arrow) {
        const Body& body = bodies[arrow];
        const GridCell heading = body.back() - body[body.size() - 2];
        std::vector<GridCell> cells;
        std::vector<double> weights;
        for (const GridCell& step : AxisSteps) {
            const GridCell next = body.back() + step;
            if (!IsOpen(next) || !IsGentleTurn(body, step)) continue;
            cells.push_back(next);
            double weight = NookWeights[OpenNeighbours(next)];
            if (step == heading) weight *= style.straightness;
            // Asks `shape` and not `board`, whose cells change during the weaving.
            if (IsOnOutline(shape, body.back()) && IsOnOutline(shape, next)) weight *= OutlineWeight;
            weights.push_back(weight);
        }
        if (cells.empty()) return false;
        Extend(arrow, cells[dice.Weighted(weights)]);
        return true;
    }

    void BeginDiagonal(int arrow, const Head& head) {
        Body& run = diagonalRuns.emplace_back();
        // Records the whole way from the head to the edge of the board, so that `CanStep` keeps
        // later diagonal segments from cutting it.
        for (GridCell cell = head.cell; board.Contains(cell); cell += head.direction) run.push_back(cell);
        const int steps = dice.Between(2, MaxDiagonalSteps);
        for (int step = 1; step < steps && CanStep(bodies[arrow].back(), -head.direction); ++step) {
            Extend(arrow, bodies[arrow].back() - head.direction);
        }
    }

    void Place(const Head& head) {
        const int arrow = static_cast<int>(bodies.size());
        // `heads` and `bodies` grow together, because the arrow's number on the board indexes
        // both.
        heads.push_back(head);
        bodies.emplace_back();
        Extend(arrow, head.cell);
        Extend(arrow, head.cell - head.direction);
        if (IsDiagonal(head.direction)) BeginDiagonal(arrow, head);
        const int length = ChooseLength();
        // The length includes the cells already laid, so a diagonal start may use it up. A body
        // that gets stuck simply stays shorter.
        while (std::ssize(bodies[arrow]) < length) {
            if (!Grow(arrow)) break;
        }
    }

    // An open cell lies on nobody's way out, so any tail beside it may take it.
    void AbsorbStrandedCells() {
        for (const GridCell& cell : board.CellsWith(Open)) {
            if (OpenNeighbours(cell) > 0) continue;
            const auto reaches = [&](const Body& body) {
                const GridCell step = cell - body.back();
                return std::abs(step.x) + std::abs(step.y) == 1 && IsGentleTurn(body, step);
            };
            const auto taker = std::ranges::find_if(bodies, reaches);
            if (taker == bodies.end()) {
                // As a blank, the cell no longer stops a later head from leaving across it.
                board[cell] = Blank;
            } else {
                Extend(static_cast<int>(taker - bodies.begin()), cell);
            }
        }
    }

    const CellGrid& shape;
    // Holds `Open`, `Blank` or the index of the arrow on the cell.
    CellGrid board;
    const WeaveStyle& style;
    Dice& dice;
    int cellCount;
    std::vector<Body> bodies;
    std::vector<Head> heads;         // of `bodies`, index for index
    std::vector<Body> diagonalRuns;  // the ways out of the diagonal arrows
};

}  // namespace

std::vector<Body> Weave(const CellGrid& board, const WeaveStyle& style, Dice& dice) {
    return Weaver(board, style, dice).Run();
}

}  // namespace level_maker
