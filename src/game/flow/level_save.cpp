// The lists of cleared arrows.
#include "game/flow/level_save.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Varnholt {
namespace {

// The separator keeps cells apart: (1, 12) gives "1_12" and (11, 2) gives "11_2".
std::string TailKey(GridCell tail) {
    return fmt::format("{}_{}", tail.x, tail.y);
}

}  // namespace

const LevelSave::LevelClearedArrows* LevelSave::Find(const Board& board) const {
    const auto entry = std::ranges::find_if(ClearedArrowsPerLevel, [&board](const LevelClearedArrows& each) {
        return each.levelIndex == board.levelIndex && each.board == board.variation;
    });
    // Points into the vector, so it is good only until an entry is added or erased.
    return entry == ClearedArrowsPerLevel.end() ? nullptr : &*entry;
}

LevelSave::LevelClearedArrows* LevelSave::Find(const Board& board) {
    // Casting const away is allowed because the object is not const here; as_const only served to
    // pick the other overload.
    return const_cast<LevelClearedArrows*>(std::as_const(*this).Find(board));
}

LevelSave::LevelClearedArrows& LevelSave::FindOrAdd(const Board& board) {
    if (LevelClearedArrows* entry = Find(board)) return *entry;
    return ClearedArrowsPerLevel.emplace_back(
        LevelClearedArrows{.levelIndex = board.levelIndex, .board = board.variation});
}

bool LevelSave::IsArrowCleared(const Board& board, GridCell tail) const {
    const LevelClearedArrows* entry = Find(board);
    return entry && std::ranges::count(entry->clearedArrowTails, TailKey(tail)) > 0;
}

void LevelSave::ClearArrow(const Board& board, GridCell tail) {
    // Keeps each tail in the list once, however often it is cleared.
    if (IsArrowCleared(board, tail)) return;
    FindOrAdd(board).clearedArrowTails.push_back(TailKey(tail));
}

void LevelSave::ResetClearedArrows(const Board& board) {
    if (const LevelClearedArrows* entry = Find(board)) {
        // Find gives a pointer, and its distance from the start of the data is the index to erase.
        ClearedArrowsPerLevel.erase(ClearedArrowsPerLevel.begin() + (entry - ClearedArrowsPerLevel.data()));
    }
}

int LevelSave::SavedMoves(const Board& board) const {
    // A board with no variation name uses the one count shared by all levels, so its level index
    // plays no part. A variation keeps its count in its own entry.
    if (board.variation.empty()) return RemainingMoves;
    const LevelClearedArrows* entry = Find(board);
    return entry ? entry->remainingMoves : kNone;
}

void LevelSave::StoreMoves(const Board& board, int moves) {
    if (board.variation.empty()) {
        RemainingMoves = moves;
    } else {
        // May add an entry that holds a count but no cleared arrows yet.
        FindOrAdd(board).remainingMoves = moves;
    }
}

void LevelSave::ResetProgress(const Board& board) {
    ResetClearedArrows(board);
    // A variation's count has already gone with its entry, so only the shared one is left to
    // reset.
    if (board.variation.empty()) RemainingMoves = kNone;
}

void LevelSave::ResetLevel(int levelIndex) {
    // Drops the level's ordinary board and its variations together. The shared count below is
    // reset whichever level it came from.
    std::erase_if(ClearedArrowsPerLevel,
                  [levelIndex](const LevelClearedArrows& entry) { return entry.levelIndex == levelIndex; });
    RemainingMoves = kNone;
}

}  // namespace Varnholt
