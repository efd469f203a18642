// The life of a level as the player meets it: start, first touch, win or failure, revive, and the ways out.
// The scene's services (the board, the level controller, input, power-ups and so on) are on this component's object.
#pragma once

#include "engine/scene/component.h"
#include "game/level/game_condition_type.h"
#include "presentation/values/callbacks.h"

namespace Varnholt::Framework::Core {
class UIController;
}

namespace Varnholt {

class ZoomController;
class LevelPanel;
class MoveSystem;

class GameController final : public Component {
public:
    // When a level's pages are shown and it takes input.
    static inline StaticEvent<> OnGameStartd;

    Ref<UIController> uiController;
    Ref<SceneObject> LoadingScreenUI;
    GameConditionType GameConstrain = GameConditionType::Star;
    Ref<ZoomController> CameraCtrl;  // optional
    Ref<MoveSystem> moveSystem;
    Ref<LevelPanel> levelPanel;

    // Starts the level's clock and move counter, once.
    static void ActivateGame();
    static bool IsGameActivated();
    static bool IsGameFinished();

    // Both are ignored once the level is finished. A failure takes no life; leaving the level does.
    static void GameComplete();
    static void GameOver(bool allowRevive, float uiDelay);
    // Both are ignored unless the level is finished.
    static void Revive(int seconds);
    static void ReviveMoves(int move);

    // A fresh board for a life. Without one it offers a refill, and goes to the menu when that is refused.
    static void Replay(SimpleCallback onReplayCallback = {});
    // Takes a life and keeps the level's progress.
    static void LoadMenu();
    // Takes no life and drops the progress. The callback runs as the change of scene begins.
    static void LoadMenu(const SimpleCallback& unloadCallback);

    // Plain changes of scene, which cost nothing.
    static void LoadGameGameScene();
    static void LoadGameMenuScene();
    static void LoadMainScene() { LoadGameMenuScene(); }
    // The last step before leaving the scene: saves, and shows an interstitial when one is due.
    static void Unload(SimpleCallback onUnloaded, bool isGameScene = true);

    // Drops the level's progress and saves.
    static void SetRemaningMoves();
    // Announces the power-ups that the coming level unlocks.
    static void CollectNewFeatures();

    // Wins since the last interstitial or failure.
    static int LevelCompleteCount();
    static void SetLevelCompleteCount(int count);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnLevelLoaded();
    void OnObjectTouched();
};

}  // namespace Varnholt
