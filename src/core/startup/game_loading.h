// The loading sequence: connection check, remote configuration, modules, start-up tasks, then the first scene.
// It never blocks a frame. A failed check or download stops it on an error with a retry button.
#pragma once

#include "core/startup/loading_task.h"
#include "engine/scene/component.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework::Core {

class Initializer;
class LoadingGraphics;
class RemoteConfigHandler;

class GameLoading final : public Component {
public:
    static constexpr float MINIMUM_LOADING_TIME = 5;  // seconds, from the end of the tasks
    static constexpr int kMenuSceneIndex = 1;
    static constexpr int kGameSceneIndex = 2;

    Ref<Initializer> initializer;
    Ref<LoadingGraphics> loadingGraphics;
    bool useManualControl = false;  // keeps the screen up until MarkAsReadyToHide
    bool checkNetworkConnection = true;
    std::string probeUrl;    // what the connection check asks; without one there is no check
    int _levelRequired = 0;  // the level index from which the game opens on the menu
    int Index = 0;           // the build index of the first scene, once it is chosen

    static int LevelRequiredUnlockMenuScreen();
    static void SetLevelRequiredUnlockMenuScreen(int levelIndex);

    // Tasks run one after another, and must be added before the last one has finished.
    static void AddTask(std::shared_ptr<LoadingTask> task);
    // The text under the bar while the scene loads.
    static void SetLoadingMessage(std::string message);
    static void MarkAsReadyToHide();
    static void UnloadStatic();

    // The first scene's build index. A player who cannot play gets the menu, which is unlocked for the purpose.
    static int ChooseFirstScene(bool canPlay, int maxReachedLevelIndex);

    // Does nothing unless the sequence has stopped on an error.
    void RetryConnection();
    void Loadgame();

private:
    void OnCreate() override;

    Routine CheckConnectionAndStartModules();
    void StopOnError(std::string_view message);
    Routine RunToFirstScene();
    Routine RunTasks();
    Routine LoadFirstScene();
    Routine WaitUntilReadyToHide();

    Ref<RemoteConfigHandler> remoteConfigHandler;
    bool canRetry = true;
};
BOOST_DESCRIBE_STRUCT(GameLoading, (), (useManualControl, checkNetworkConnection, _levelRequired))

}  // namespace Varnholt::Framework::Core
