// The player's progress through the levels, and what is left of the level in play.
#pragma once

#include <string>
#include <vector>

#include "core/save/save_object.h"
#include "game/level/grid_cell.h"

namespace Varnholt {

struct LevelSave final : ISaveObject {
    static constexpr std::string_view FullName = "Varnholt.Framework.LevelSave";  // its key in save files
    static constexpr int kNone = -1;

    struct LevelClearedArrows {
        int levelIndex = 0;                          // a real index
        std::vector<std::string> clearedArrowTails;  // "x_y"
        BOOST_DESCRIBE_CLASS(LevelClearedArrows, (), (levelIndex, clearedArrowTails), (), ())
    };

    int MaxReachedLevelIndex = 0;
    int RealLevelIndex = 0;
    int DisplayLevelIndex = 0;
    bool IsPlayingRandomLevel = false;
    int LastPlayerLevelIndex = kNone;
    int CompletedLevelIndex = kNone;
    bool FirstStart = true;
    int RemainingMoves = kNone;  // above 0 while a level is in progress
    std::vector<LevelClearedArrows> ClearedArrowsPerLevel;

    bool IsArrowCleared(int levelIndex, GridCell tail) const;
    void ClearArrow(int levelIndex, GridCell tail);
    void ResetClearedArrows(int levelIndex);
    // The level will start from a fresh board.
    void ResetProgress(int levelIndex);
};
BOOST_DESCRIBE_STRUCT(LevelSave, (),
                      (MaxReachedLevelIndex, RealLevelIndex, DisplayLevelIndex, IsPlayingRandomLevel,
                       LastPlayerLevelIndex, CompletedLevelIndex, FirstStart, RemainingMoves, ClearedArrowsPerLevel))

}  // namespace Varnholt
