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

    // One board's progress. A variation played in a level's place has an entry of its own, so that neither
    // board takes the other's arrows or count.
    struct LevelClearedArrows {
        int levelIndex = 0;                          // a real index
        std::vector<std::string> clearedArrowTails;  // "x_y"
        std::string board;                           // the variation's asset; empty for the level's own board
        int remainingMoves = kNone;                  // a variation's count; the own board's is RemainingMoves
        BOOST_DESCRIBE_CLASS(LevelClearedArrows, (), (levelIndex, clearedArrowTails, board, remainingMoves), (), ())
    };

    // A level's own board, or a variation of it.
    struct Board {
        Board(int levelIndex, std::string_view variation = {}) : levelIndex(levelIndex), variation(variation) {}
        int levelIndex;
        std::string variation;  // empty for the level's own board
    };

    int MaxReachedLevelIndex = 0;
    int RealLevelIndex = 0;
    int DisplayLevelIndex = 0;
    bool IsPlayingRandomLevel = false;
    int LastPlayerLevelIndex = kNone;
    int CompletedLevelIndex = kNone;
    bool FirstStart = true;
    int RemainingMoves = kNone;  // above 0 while the level's own board is in progress
    std::vector<LevelClearedArrows> ClearedArrowsPerLevel;

    bool IsArrowCleared(const Board& board, GridCell tail) const;
    void ClearArrow(const Board& board, GridCell tail);
    void ResetClearedArrows(const Board& board);
    // Above 0 while the board is in progress.
    int SavedMoves(const Board& board) const;
    void StoreMoves(const Board& board, int moves);
    // The board will start afresh.
    void ResetProgress(const Board& board);
    // Every board of the level will start afresh.
    void ResetLevel(int levelIndex);

private:
    LevelClearedArrows* Find(const Board& board);
    const LevelClearedArrows* Find(const Board& board) const;
    LevelClearedArrows& FindOrAdd(const Board& board);
};
BOOST_DESCRIBE_STRUCT(LevelSave, (),
                      (MaxReachedLevelIndex, RealLevelIndex, DisplayLevelIndex, IsPlayingRandomLevel,
                       LastPlayerLevelIndex, CompletedLevelIndex, FirstStart, RemainingMoves, ClearedArrowsPerLevel))

}  // namespace Varnholt
