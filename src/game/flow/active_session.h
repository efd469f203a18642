// Which level the player is on. The display index counts progress from 0; the real index is the board's place in the
// database. They differ once the player has passed the last level.
#pragma once

#include "game/flow/level_save.h"

namespace Varnholt {

struct LevelData;

class ActiveSession {
public:
    // Made on first use, which must come after the save is loaded.
    static ActiveSession& Current();
    static void UnloadStatic();
    // For design tools; does nothing unless the game is running.
    static void SetEditorLevelIndex(int levelIndex);

    ActiveSession();

    LevelSave& Save() const { return *levelSave; }
    const Varnholt::LevelData* LevelData() const { return levelData; }  // the last one started

    int DisplayLevelIndex() const { return levelSave->DisplayLevelIndex; }
    int LevelIndex() const { return levelSave->RealLevelIndex; }
    int MaxReachedLevelIndex() const { return levelSave->MaxReachedLevelIndex; }
    bool FirstStart() const { return levelSave->FirstStart; }
    bool FirstTimeCompletedLevel() const { return levelSave->CompletedLevelIndex < DisplayLevelIndex(); }
    // The board in play, whose progress the save keeps: the level's own, or a variation played in its place.
    LevelSave::Board Board() const { return {LevelIndex(), variation}; }
    void PlayBoard(std::string_view variationName) { variation = variationName; }

    void SetLevelIndex(int levelNumber);
    // Chooses and stores the real index. A random board stays the same until it is won.
    int GetLevelIndex(int displayIndex);

    void OnLevelStarted(const Varnholt::LevelData& level);
    void OnLevelCompleted();

private:
    Ref<LevelSave> levelSave;
    const Varnholt::LevelData* levelData = nullptr;
    std::string variation;
};

}  // namespace Varnholt
