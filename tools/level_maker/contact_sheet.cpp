// Draws levels as SVG, in the game's colours and proportions.
#include "contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/board/board_cells.h"
#include "game/board/level_solver.h"

namespace level_maker {
namespace {

// Nested SVG groups do the layout: the sheet shifts each tile to its place, the tile scales and
// flips its board, and arrows are drawn in plain cell coordinates. The depth in a caption comes
// from solving the level again while its tile is drawn. The page is built up as text and returned,
// with no state kept between calls.
constexpr int Columns = 10;
constexpr int TileWidth = 200;
constexpr int TileHeight = 280;
constexpr int CaptionHeight = 24;

std::string DrawArrow(const Varnholt::ArrowPath& path) {
    const std::string color =
        fmt::format("rgb({:.0f},{:.0f},{:.0f})", path.color.r * 255, path.color.g * 255, path.color.b * 255);
    std::string points;
    for (const Varnholt::GridCell& cell : path.body) points += fmt::format("{},{} ", cell.x, cell.y);
    const Varnholt::GridCell direction = Varnholt::HeadDirection(path.body);
    // The triangle is drawn pointing along +x and turned by this angle. A direction of (0, 1)
    // gives 90 degrees, which points up on the page because the tile flips y.
    const double degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi;
    return fmt::format(
        "<polyline points='{0}' fill='none' stroke='{1}' stroke-width='.22' stroke-linejoin='round' "
        "stroke-linecap='round'/>"
        "<path d='M.38 0L-.18 .32V-.32Z' fill='{1}' transform='translate({2} {3}) rotate({4:.0f})'/>\n",
        points, color, path.body[0].x, path.body[0].y, degrees);
}

std::string DrawTile(const Varnholt::LevelData& level, int number) {
    const bool hard = level.Type == Varnholt::LevelType::Hard;
    std::string svg = fmt::format("<rect x='2' y='2' width='{}' height='{}' rx='8' fill='#49549A' stroke='{}'/>",
                                  TileWidth - 4, TileHeight - 4, hard ? "#FFC857" : "none");
    svg += fmt::format("<text x='10' y='19' fill='#FFF8EA'>{}: {} arrows, depth {}</text>\n", number,
                       level.arrowPaths.size(), SolveLevel(level).Depth());
    // The added 1 keeps the outermost cell centres at least a full cell from the edges. A 4 by 5
    // board gets min(200 / 5, 256 / 6) = 40 units per cell.
    const double cell = std::min(TileWidth / (level.width + 1.0), (TileHeight - CaptionHeight) / (level.height + 1.0));
    // Read the transforms from right to left: the board's middle moves to the origin, is scaled
    // with y flipped because SVG's y grows downwards, and lands midway between caption and tile
    // bottom, at (100, 152).
    svg += fmt::format("<g transform='translate({0} {1}) scale({2:.2f} -{2:.2f}) translate({3} {4})'>\n", TileWidth / 2,
                       (TileHeight + CaptionHeight) / 2, cell, (1 - level.width) / 2.0, (1 - level.height) / 2.0);
    for (const Varnholt::ArrowPath& path : level.arrowPaths) svg += DrawArrow(path);
    return svg + "</g>";
}

}  // namespace

std::string DrawContactSheet(std::span<const Varnholt::LevelData> levels, int firstNumber) {
    const int count = static_cast<int>(levels.size());
    // The row count rounds up: 12 levels need (12 + 9) / 10 = 2 rows, so the page is 560 high.
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' font-family='Quicksand, sans-serif' "
        "font-size='13'><rect width='{0}' height='{1}' fill='#232A52'/>\n",
        Columns * TileWidth, (count + Columns - 1) / Columns * TileHeight);
    for (int index = 0; index < count; ++index) {
        svg += fmt::format("<g transform='translate({} {})'>{}</g>\n", index % Columns * TileWidth,
                           index / Columns * TileHeight, DrawTile(levels[index], firstNumber + index));
    }
    return svg + "</svg>\n";
}

}  // namespace level_maker
