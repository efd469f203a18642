// The outlines of the silhouettes, and how they become cells.
#include "silhouettes.h"

#include <cmath>

namespace level_maker {
namespace {

// clang-format off
const Silhouette shapes[] = {
    {"Diamond", 1.25, 7, {{0, -3}, {108, 50}, {0, 103}}},
    {"Heart", 1.05, 9, {{0, -2}, {100, 46}, {100, 86}, {72, 100}, {34, 100}, {0, 78}}},
    {"Plus", 1.0, 9, {{0, 0}, {48, 0}, {48, 26}, {100, 26}, {100, 74}, {48, 74}, {48, 100}, {0, 100}}},
    {"Ring", 1.15, 9, {{0, 0}, {42, 0}, {80, 12}, {100, 32}, {100, 68}, {80, 88}, {42, 100}, {0, 100}},
     {{0, 32}, {20, 34}, {36, 43}, {36, 57}, {20, 66}, {0, 68}}},
    {"Arrow", 1.3, 9, {{0, 0}, {48, 0}, {48, 54}, {108, 54}, {0, 101}}},
    {"House", 1.2, 9, {{0, 26}, {26, 26}, {26, 0}, {82, 0}, {82, 52}, {110, 52}, {0, 101}}},
    {"Shield", 1.3, 9, {{0, -1}, {60, 16}, {100, 44}, {100, 92}, {46, 92}, {0, 103}}},
    {"Hourglass", 1.4, 9, {{0, 0}, {100, 0}, {100, 16}, {30, 50}, {100, 84}, {100, 100}, {0, 100}}},
    {"Mushroom", 1.2, 11,
     {{0, 0}, {46, 0}, {36, 46}, {100, 46}, {100, 66}, {76, 88}, {34, 100}, {0, 100}}},
    {"Crown", 1.0, 11, {{0, 0}, {84, 0}, {84, 20}, {100, 34}, {100, 96}, {48, 54}, {0, 106}}},
    {"Gem", 1.05, 11, {{0, -2}, {104, 62}, {104, 72}, {58, 100}, {0, 100}}},
    {"Fir", 1.35, 13,
     {{0, 0}, {24, 0}, {24, 14}, {112, 14}, {44, 44}, {88, 44}, {28, 70}, {60, 70}, {0, 102}}},
    {"Cat", 1.05, 13, {{0, 0}, {56, 0}, {100, 22}, {100, 100}, {86, 100}, {34, 72}, {0, 72}},
     {{28, 36}, {58, 36}, {58, 52}, {28, 52}}},
    {"Star", 1.1, 15, {{0, 20}, {50, 0}, {78, 0}, {58, 38}, {106, 60}, {106, 70}, {36, 70}, {0, 105}}},
    {"Goblet", 1.35, 11,
     {{0, 0}, {74, 0}, {74, 11}, {24, 18}, {24, 38}, {74, 50}, {100, 68}, {100, 100}, {0, 100}}},
    {"Ghost", 1.3, 13,
     {{0, 0}, {14, 0}, {44, 16}, {74, 0}, {100, 0}, {100, 72}, {78, 90}, {38, 100}, {0, 100}},
     {{22, 56}, {54, 56}, {54, 73}, {22, 73}}},
    {"Rocket", 1.45, 13,
     {{0, 8}, {36, 8}, {50, 18}, {84, 0}, {100, 0}, {100, 24}, {56, 44}, {56, 74}, {0, 103}},
     {{0, 58}, {20, 58}, {20, 72}, {0, 72}}},
    {"Butterfly", 1.05, 13,
     {{0, 24}, {40, 0}, {76, 0}, {90, 14}, {90, 28}, {56, 46}, {100, 62}, {100, 100}, {62, 100}, {0, 68}}},
};
// clang-format on

// Even-odd rule, counting the edges to the right of the point.
bool Encloses(const Silhouette::Polygon& polygon, double x, double y) {
    // An empty polygon encloses nothing, which is how a shape without a hole passes the test in
    // `Rasterise`.
    bool inside = false;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const GridCell a = polygon[index];
        const GridCell b = polygon[(index + 1) % polygon.size()];
        // Skips level edges too, so the division below never meets a zero. Counting only one end
        // as above also keeps a corner shared by two edges from being counted twice.
        if ((a.y > y) == (b.y > y)) continue;
        // In the Diamond at y = 23.5, the edge from (0, -3) to (108, 50) is met at x = 26.5 * 108
        // / 53 = 54. So x = 10 has one edge to its right and is inside, while x = 60 has none.
        if (x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace

// The span views an array that lives as long as the program, so callers may keep it.
std::span<const Silhouette> Silhouettes() {
    return shapes;
}

CellGrid Rasterise(const Silhouette& shape, int width) {
    const int height = static_cast<int>(std::lround(width * shape.aspect));
    CellGrid board({width, height}, Open);
    for (const GridCell& cell : board.CellsWith(Open)) {
        // The distance of the cell's centre from the axis, which mirrors the right half onto the
        // left. At width 9, cells 0 and 8 both give 88.9 and cell 4 gives 0. A hole away from the
        // axis, as in the Cat, thus appears twice.
        const double x = std::abs(2 * cell.x + 1 - width) * 100.0 / width;
        const double y = (cell.y + 0.5) * 100.0 / height;
        if (!Encloses(shape.rightHalf, x, y) || Encloses(shape.hole, x, y)) board[cell] = Blank;
    }
    return board;
}

bool IsOnOutline(const CellGrid& shape, GridCell cell) {
    // The board's edge counts as outside, and so does a blank cell that touches only by a corner.
    // It needs the shape as rasterised, because a board being woven gains blanks of its own.
    const auto isOutside = [&](GridCell step) { return !shape.Contains(cell + step) || shape[cell + step] == Blank; };
    return std::ranges::any_of(AllSteps, isOutside) && shape.Count(Blank) > 0;
}

}  // namespace level_maker
