// Loads the session's level onto the board, resuming it where the save says, and runs its lose condition.
#pragma once

#include "engine/scene/component.h"
#include "game/level/game_condition_type.h"
#include "presentation/values/callbacks.h"

namespace Varnholt::Framework::Core {
class GameplayTimer;
}

namespace Varnholt {

class GameplayMove;
class GridManager;
class IArrowInputHandler;
class LevelDatabase;
class LevelRepresentation;
struct LevelData;

enum class LevelScenario { LevelStarted, LevelCompleted, LevelFailed, LevelQuit };

class LevelController final : public Component {
public:
    static constexpr const char* kDefaultPauseReason = "default";  // of the countdown: screens and the level's end

    static inline StaticEvent<> LevelLoaded;
    static inline StaticEvent<LevelScenario> LevelScenarioChanged;

    Ref<GridManager> gridManager;

    // Loads the session's level at once.
    void Init(const Varnholt::LevelDatabase* levelDatabase, GameConditionType gameConstrain);
    static void LoadLevel(int displayedLevelIndex, int levelIndex, bool firstStart);
    static void SetupGameConstrain();
    static void TeardownGameConstrain();
    static void UnloadStatic();

    // Each is null while there is none: the lose condition decides which of the last two a level has.
    static const Varnholt::LevelDatabase* LevelDatabase();
    static Varnholt::LevelRepresentation* LevelRepresentation();
    static Core::GameplayTimer* GameplayTimer();
    static Varnholt::GameplayMove* GameplayMove();
    static bool IsLevelLoaded();
    // Of the level that was loaded last. The session's own moves on at a win, while this level is still on screen.
    static int DisplayedLevelIndex();

    // Played once, at the next load, in place of the database's entry.
    static const LevelData* SpecificVariationToLoad();
    static void SetSpecificVariationToLoad(const LevelData* variation);

    // The steps of the game flow.
    static void OnGameActivated();
    static void HandleGameEnd();
    static void OnGameCompleted();
    static void OnLevelFailed() {}
    static void OnRevived(int seconds);
    static void OnRevivedMoves(int moves);
    static void SettingBackButtonPressed();
    static void SubstractMove();

    // The pressed arrow is remembered until its release, which it is passed, or until it is dropped.
    static void OnObjectPicked(Ref<IArrowInputHandler> arrow);
    static void OnObjectReleased();
    static void OnArrowRemoved();

    static void InvokeOrWait(SimpleCallback callback);
    static void InvokeScenario(LevelScenario scenario) { LevelScenarioChanged(scenario); }

private:
    void OnUpdate() override;

    GameConditionType _gameConstrain = GameConditionType::Star;
};

}  // namespace Varnholt
