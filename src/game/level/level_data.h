// One level as it is designed and stored: a grid, the arrows on it and its budgets. Read-only while the game runs.
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/serial/describe.h"
#include "game/level/grid_cell.h"

namespace Varnholt {

enum class LevelType { Easy, Hard };
BOOST_DESCRIBE_ENUM(LevelType, Easy, Hard)

struct ArrowPath {
    Color color = Color::White;
    std::vector<GridCell> body;  // head first; the tail cell identifies the arrow
    int colorId = 0;

    // The board neither creates nor counts a shorter path.
    bool IsArrow() const { return body.size() >= 2; }
};
BOOST_DESCRIBE_STRUCT(ArrowPath, (), (color, body, colorId))

enum class CellType { Empty, Arrow, Blocker, Hole, Portal };
BOOST_DESCRIBE_ENUM(CellType, Empty, Arrow, Blocker, Hole, Portal)

// A cell of an authoring grid.
struct CellData {
    CellType cellType = CellType::Empty;
    ArrowPath arrowPath;
};
BOOST_DESCRIBE_STRUCT(CellData, (), (cellType, arrowPath))

struct LevelData {
    int width = 0;
    int height = 0;
    float Duration = 0;   // seconds, under the timed lose conditions
    int levelNumber = 0;  // the level, from 1, that this entry is a variation of
    std::string levelName;
    LevelType Type = LevelType::Easy;
    std::vector<ArrowPath> arrowPaths;
    bool UseInRandomizer = false;
    bool infiniteMoves = false;
    int maxMoves = 0;  // 0 or less: the lose condition's own budget
    bool isPaid = false;
    int coinCost = 100;

    std::string name;  // of the asset: its file's name without the extension

    GridCell Size() const { return {width, height}; }
    bool Contains(GridCell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
};
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (width, height, Duration, levelNumber, levelName, Type, arrowPaths, UseInRandomizer,
                       infiniteMoves, maxMoves, isPaid, coinCost))

}  // namespace Varnholt
