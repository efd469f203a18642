// The database's look-ups and the random pick.
#include "game/level/level_database.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Varnholt {
namespace {

constexpr int NoLevel = -1;
// Bounds the search when few levels are in the randomizer. With 1 of 50 marked and even draws, all
// 101 miss about 13% of the time, and an unmarked level is then played.
constexpr int MaxDraws = 101;

}  // namespace

const LevelData* LevelDatabase::GetLevel(int index) const {
    return index >= 0 && index < AmountOfLevels() ? &levels[index] : nullptr;
}

int LevelDatabase::GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber, bool replayingLevel) const {
    // With 40 levels, display index 12 plays level 12, while 40 is past the end and goes on to the
    // lines below.
    if (GetLevel(displayLevelNumber)) return displayLevelNumber;
    // Handed back unchecked, so a replay needs a real index from the caller.
    if (replayingLevel) return lastPlayedLevelNumber;
    return DrawIndex(lastPlayedLevelNumber);
}

const LevelData* LevelDatabase::GetRandomLevel() const {
    // No draw equals NoLevel, so only the randomizer mark ends the search early. With no levels
    // DrawIndex gives -1, which GetLevel turns into null.
    return GetLevel(DrawIndex(NoLevel));
}

std::vector<const LevelData*> LevelDatabase::GetLevelVariations(int displayLevelNumber) const {
    // Display index 4 looks for level number 5. The sum is made in 64 bits so that the largest int
    // cannot overflow.
    const std::int64_t levelNumber = std::int64_t{displayLevelNumber} + 1;
    std::vector<const LevelData*> variations;
    for (const LevelData& level : levels) {
        if (level.levelNumber == levelNumber) variations.push_back(&level);
    }
    const LevelData* level = GetLevel(displayLevelNumber);
    // Past the end of the list there is no level to fall back on, so the result can be empty.
    if (variations.empty() && level) variations.push_back(level);
    return variations;
}

const MapLevelData* LevelDatabase::GetMapLevelData(LevelType levelType) const {
    const auto found = std::ranges::find(mapLevelDatas, levelType, &MapLevelData::levelType);
    if (found != mapLevelDatas.end()) return &*found;
    Log::Error("Map level data for {0} not found in level database. Please check the LevelDatabase asset.",
               EnumName(levelType));
    return nullptr;
}

// The last draw stands whatever it is, so a database with no randomizer entry still gives a level.
int LevelDatabase::DrawIndex(int alsoAccepted) const {
    if (levels.empty()) return NoLevel;
    int index = NoLevel;
    for (int draw = 0; draw < MaxDraws; ++draw) {
        // The upper bound must be exclusive, as the result indexes the list directly.
        index = Random::Range(0, AmountOfLevels());
        if (levels[index].UseInRandomizer || index == alsoAccepted) break;
    }
    return index;
}

}  // namespace Varnholt
