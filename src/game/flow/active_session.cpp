// The bookkeeping over the level save.
#include "game/flow/active_session.h"

#include <algorithm>

#include "core/save/save_controller.h"
#include "game/flow/game_data.h"
#include "game/level/level_database.h"

namespace Varnholt {
namespace {

// Decides which board a display index means and keeps that choice in the save. GetLevelIndex
// stores the real index, and while IsPlayingRandomLevel is set it returns the same one again.
// Winning, or moving to another display index, clears the flag so that the next call chooses
// afresh.
constexpr int kMaxDisplayIndex = 999'999'999;  // leaves room for the sums made with it

Static<ActiveSession> current;

int ClampIndex(int displayIndex) {
    return std::clamp(displayIndex, 0, kMaxDisplayIndex);
}

}  // namespace

ActiveSession& ActiveSession::Current() {
    if (!current->levelSave) current.Reset();  // its save was unloaded
    return *current;
}

void ActiveSession::UnloadStatic() {
    current.Reset();
}

void ActiveSession::SetEditorLevelIndex(int levelIndex) {
    if (SaveController::IsSaveLoaded()) Current().SetLevelIndex(levelIndex);
}

ActiveSession::ActiveSession() : levelSave(SaveController::GetSaveObject<LevelSave>()) {
    // Without a save the session stays empty, and the next call to Current replaces it.
    if (!levelSave) return;
    levelSave->DisplayLevelIndex = ClampIndex(levelSave->DisplayLevelIndex);
    levelSave->MaxReachedLevelIndex = ClampIndex(levelSave->MaxReachedLevelIndex);
}

void ActiveSession::SetLevelIndex(int levelNumber) {
    LevelSave& save = Save();
    levelNumber = ClampIndex(levelNumber);
    // Compared before the index is overwritten; setting the same level again keeps its random
    // board.
    if (levelNumber != save.DisplayLevelIndex) save.IsPlayingRandomLevel = false;
    save.DisplayLevelIndex = levelNumber;
    save.FirstStart = true;
    // Only grows: going from 12 back to 5 leaves 12.
    save.MaxReachedLevelIndex = std::max(save.MaxReachedLevelIndex, levelNumber);
}

int ActiveSession::GetLevelIndex(int displayIndex) {
    LevelSave& save = Save();
    const LevelDatabase& database = *GameData::Data()->levelDatabase;
    // The saved board may be gone, if the save is from a version with more levels.
    if (save.IsPlayingRandomLevel && displayIndex == save.DisplayLevelIndex && database.GetLevel(save.RealLevelIndex)) {
        return save.RealLevelIndex;
    }
    const int realIndex = database.GetRandomLevelIndex(displayIndex, save.LastPlayerLevelIndex, false);
    save.LastPlayerLevelIndex = realIndex;
    save.RealLevelIndex = realIndex;
    // If display index 120 gets board 37, the flag makes the next call for 120 return 37.
    if (realIndex != displayIndex) save.IsPlayingRandomLevel = true;
    return realIndex;
}

void ActiveSession::OnLevelStarted(const Varnholt::LevelData& level) {
    // Keeps a pointer, not a copy, so the level must outlive its use here.
    levelData = &level;
    Save().FirstStart = false;
}

void ActiveSession::OnLevelCompleted() {
    LevelSave& save = Save();
    save.IsPlayingRandomLevel = false;
    save.LastPlayerLevelIndex = LevelSave::kNone;
    save.ResetLevel(save.RealLevelIndex);
    // From here on FirstTimeCompletedLevel is false for this level, so ask it before this call.
    save.CompletedLevelIndex = std::max(save.CompletedLevelIndex, save.DisplayLevelIndex);
}

}  // namespace Varnholt
