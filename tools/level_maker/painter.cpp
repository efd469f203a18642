// Greedy colouring, the arrows with the most neighbours first.
#include "painter.h"

#include <functional>
#include <numeric>
#include <optional>
#include <set>

#include "cell_grid.h"

namespace level_maker {
namespace {

// Light enough for the mid-tone background, and none near the red of a wrong tap. A colour's id is its place from 1.
constexpr std::array<engine::Color, 6> Palette{{
    {0.44f, 0.83f, 1.0f, 1.0f},   // sky
    {1.0f, 0.78f, 0.34f, 1.0f},   // amber
    {0.48f, 0.88f, 0.66f, 1.0f},  // mint
    {1.0f, 0.62f, 0.8f, 1.0f},    // pink
    {0.96f, 0.95f, 0.63f, 1.0f},  // lemon
    {0.82f, 0.66f, 1.0f, 1.0f},   // lilac
}};

// Each cell is compared with its surroundings as it is laid on the board, so of two touching
// arrows the later one finds the earlier. One pass is therefore enough, provided the pair is
// entered on both sides.
std::vector<std::set<int>> FindNeighbours(const Varnholt::LevelData& level) {
    const int count = static_cast<int>(level.arrowPaths.size());
    CellGrid board(level.Size(), Blank);
    std::vector<std::set<int>> neighbours(count);
    for (int arrow = 0; arrow < count; ++arrow) {
        for (const GridCell& cell : level.arrowPaths[arrow].body) {
            board[cell] = arrow;
            for (const GridCell& step : AllSteps) {
                const int other = board.Contains(cell + step) ? board[cell + step] : Blank;
                if (other == Blank || other == arrow) continue;
                neighbours[arrow].insert(other);
                neighbours[other].insert(arrow);
            }
        }
    }
    return neighbours;
}

}  // namespace

bool Paint(Varnholt::LevelData& level, int firstColor) {
    const std::vector<std::set<int>> neighbours = FindNeighbours(level);
    std::vector<int> order(neighbours.size());
    std::iota(order.begin(), order.end(), 0);
    // Arrows with equally many neighbours keep the level's order, so the same level and
    // `firstColor` give the same result.
    std::ranges::stable_sort(order, std::greater(), [&](int arrow) { return neighbours[arrow].size(); });

    std::array<std::size_t, Palette.size()> area{};
    for (const int arrow : order) {
        std::optional<int> best;
        for (int offset = 0; offset < std::ssize(Palette); ++offset) {
            // `firstColor` must not be negative, or the remainder could index before the palette.
            // With 4 the colours are tried as 4, 5, 0, 1, 2, 3.
            const int color = (firstColor + offset) % static_cast<int>(Palette.size());
            const auto hasColor = [&](int other) { return level.arrowPaths[other].colorId == color + 1; };
            if (std::ranges::any_of(neighbours[arrow], hasColor)) continue;
            // Only a strictly smaller area displaces the choice, so a tie goes to the colour tried
            // first.
            if (!best || area[color] < area[*best]) best = color;
        }
        // The arrows handled so far keep their new colours when this fails.
        if (!best) return false;
        Varnholt::ArrowPath& path = level.arrowPaths[arrow];
        path.color = Palette[*best];
        path.colorId = *best + 1;
        // Counted in cells, so one arrow of nine weighs as much as three of three.
        area[*best] += path.body.size();
    }
    return true;
}

}  // namespace level_maker
