// The lists of cleared arrows.
#include "game/flow/level_save.h"

#include <fmt/core.h>

#include <algorithm>

namespace Varnholt {
namespace {

std::string TailKey(GridCell tail) {
    return fmt::format("{}_{}", tail.x, tail.y);
}

}  // namespace

bool LevelSave::IsArrowCleared(int levelIndex, GridCell tail) const {
    const auto entry = std::ranges::find(ClearedArrowsPerLevel, levelIndex, &LevelClearedArrows::levelIndex);
    return entry != ClearedArrowsPerLevel.end() && std::ranges::count(entry->clearedArrowTails, TailKey(tail)) > 0;
}

void LevelSave::ClearArrow(int levelIndex, GridCell tail) {
    if (IsArrowCleared(levelIndex, tail)) return;
    auto entry = std::ranges::find(ClearedArrowsPerLevel, levelIndex, &LevelClearedArrows::levelIndex);
    if (entry == ClearedArrowsPerLevel.end()) entry = ClearedArrowsPerLevel.insert(entry, {levelIndex, {}});
    entry->clearedArrowTails.push_back(TailKey(tail));
}

void LevelSave::ResetClearedArrows(int levelIndex) {
    std::erase_if(ClearedArrowsPerLevel,
                  [levelIndex](const LevelClearedArrows& entry) { return entry.levelIndex == levelIndex; });
}

void LevelSave::ResetProgress(int levelIndex) {
    ResetClearedArrows(levelIndex);
    RemainingMoves = kNone;
}

}  // namespace Varnholt
