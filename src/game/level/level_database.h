// All levels in order. A level's position in the list is its real index; the display index, which counts the player's
// progress from 0, equals it until the player has passed the last level.
#pragma once

#include <vector>

#include "game/level/level_data.h"
#include "game/level/map_level_data.h"

namespace Varnholt {

class LevelDatabase {
public:
    // Both are filled once at start-up and then left alone, so pointers into them stay good.
    std::vector<LevelData> levels;
    std::vector<MapLevelData> mapLevelDatas;  // at most one for each level type

    // The lists need no preparation.
    void Init() {}

    int AmountOfLevels() const { return static_cast<int>(levels.size()); }
    const std::vector<MapLevelData>& MapLevelDatas() const { return mapLevelDatas; }

    // Null outside the list.
    const LevelData* GetLevel(int index) const;
    // The real index that a display index plays: itself inside the list, a random one past the end; -1 with no levels.
    int GetRandomLevelIndex(int displayLevelNumber, int lastPlayedLevelNumber, bool replayingLevel) const;
    // Null with no levels.
    const LevelData* GetRandomLevel() const;
    // The entries that carry this display index's level number, or else the level itself.
    std::vector<const LevelData*> GetLevelVariations(int displayLevelNumber) const;
    // Logs an error and gives null when the type has none.
    const MapLevelData* GetMapLevelData(LevelType levelType) const;

private:
    int DrawIndex(int alsoAccepted) const;
};

}  // namespace Varnholt
