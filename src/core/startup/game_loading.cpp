/*
 * Drives a chain of routines from OnCreate to the first scene. RetryConnection starts the
 * connection and configuration checks; a failure ends that routine and re-arms canRetry, while
 * success passes RunToFirstScene to the initializer as a callback. From there the scene is chosen,
 * tasks are polled, the scene is loaded and the loading object destroys itself. Tasks, message,
 * ready flag and menu threshold are static state, so other code can set them without a reference
 * to the component.
 */
#include "core/startup/game_loading.h"

#include "core/network/network_connection.h"
#include "core/remote_config/remote_config_handler.h"
#include "core/save/save_controller.h"
#include "core/startup/damaged_save_notice.h"
#include "core/startup/initializer.h"
#include "core/startup/loading_graphics.h"
#include "economy/flow/reward_flow_controller.h"
#include "economy/lives/lives_system.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "game/flow/current_level.h"
#include "game/flow/level_payout.h"
#include "game/flow/level_save.h"
#include "shell/animation/home_ui_animator.h"

namespace Varnholt::Framework::Core {
namespace {

// Shares of the progress bar.
constexpr float kConfigFill = 0.1f;
// Scene progress of 0.5 puts the bar at 0.2 + 0.7 * 0.5 = 0.55. A full load reaches 0.9, and the
// step to 1 comes with "Completed".
constexpr float kSceneStartFill = 0.2f;
constexpr float kSceneFillShare = 0.7f;

constexpr float kManualControlReminderSeconds = 10;

struct State {
    bool isReadyToHide = false;
    std::string loadingMessage;
    std::vector<std::shared_ptr<LoadingTask>> loadingTasks;
    int levelRequiredUnlockMenuScreen = 15;
};
Static<State> state;

}  // namespace

int GameLoading::LevelRequiredUnlockMenuScreen() {
    return state->levelRequiredUnlockMenuScreen;
}

void GameLoading::SetLevelRequiredUnlockMenuScreen(int levelIndex) {
    state->levelRequiredUnlockMenuScreen = levelIndex;
}

void GameLoading::AddTask(std::shared_ptr<LoadingTask> task) {
    state->loadingTasks.push_back(std::move(task));
}

void GameLoading::SetLoadingMessage(std::string message) {
    state->loadingMessage = std::move(message);
}

void GameLoading::MarkAsReadyToHide() {
    state->isReadyToHide = true;
}

void GameLoading::UnloadStatic() {
    state->isReadyToHide = false;
    state->loadingTasks.clear();
}

// With a threshold of 15, a highest level index of 14 opens the game scene and 15 the menu. When
// the player can't play, the threshold itself drops to 1 and stays there for later callers.
int GameLoading::ChooseFirstScene(bool canPlay, int maxReachedLevelIndex) {
    if (!canPlay) {
        SetLevelRequiredUnlockMenuScreen(1);
        return kMenuSceneIndex;
    }
    return maxReachedLevelIndex < LevelRequiredUnlockMenuScreen() ? kGameSceneIndex : kMenuSceneIndex;
}

void GameLoading::Loadgame() {
    Index = ChooseFirstScene(LivesSystem::Lives() > 0 || LivesSystem::InfiniteMode(),
                             SaveController::GetSaveObject<LevelSave>()->MaxReachedLevelIndex);
}

void GameLoading::OnCreate() {
    // The routines run on this object, so it has to outlive the scene change; RunToFirstScene
    // destroys it at the end.
    Object().KeepAcrossLoads();
    SetLevelRequiredUnlockMenuScreen(_levelRequired);
    remoteConfigHandler = initializer->GetComponent<RemoteConfigHandler>();
    initializer->Init();
    loadingGraphics->Init(*this);
    RetryConnection();
}

void GameLoading::RetryConnection() {
    // The flag is cleared as the routine starts, so repeated calls can't run two sequences side by
    // side. It begins true, which lets OnCreate use the same path.
    if (std::exchange(canRetry, false)) StartRoutine(CheckConnectionAndStartModules());
}

Routine GameLoading::CheckConnectionAndStartModules() {
    bool succeeded = false;
    // The captured reference holds across co_await because succeeded lives in the coroutine's
    // frame.
    const std::function<void(bool)> report = [&succeeded](bool result) { succeeded = result; };

    loadingGraphics->HideErrorMessage();
    loadingGraphics->SetLoadingState(0, "Checking connection..");
    if (checkNetworkConnection && !probeUrl.empty()) {
        const NetworkConnection connection(probeUrl);
        co_await connection.CheckConnection(report);
        if (!succeeded) co_return StopOnError("Connection error");
    }

    loadingGraphics->SetLoadingState(kConfigFill, remoteConfigHandler ? "Loading Data.." : "Loading..");
    if (remoteConfigHandler) {
        co_await remoteConfigHandler->LoadConfig(report);
        if (!succeeded) co_return StopOnError("Failed to load data");
    }

    initializer->InitModules([self = Ref(this)] { self->StartRoutine(self->RunToFirstScene()); });
}

void GameLoading::StopOnError(std::string_view message) {
    loadingGraphics->ShowErrorMessage(message);
    canRetry = true;
}

Routine GameLoading::RunToFirstScene() {
    initializer->InitSDKs();
    Loadgame();
    if (const auto currentLevel = GetCurrentLevelAbstract::Instance()) currentLevel->SetCurrenTLevel();
    LevelPayout::PayWhatIsOwed();

    co_await RunTasks();
    co_await LoadFirstScene();
    loadingGraphics->SetLoadingState(1, "Completed");
    if (useManualControl) co_await WaitUntilReadyToHide();

    loadingGraphics->OnLoadingFinished();
    HomeUIAnimator::OnSceneLoadComplete();
    DamagedSaveNotice::ShowIfDamaged();
    // What was paid before the scene came flies once it shows, since no change of scene will announce it. A first
    // scene without flights (the board of the first levels) shows the pay on its counters, and a flight in some later
    // menu would tell of nothing.
    const Ref<RewardFlowController> flights = RewardFlowController::Instance();
    if (!flights) {
        RewardFlowQueue::Clear();
    } else if (RewardFlowQueue::HasRewards()) {
        flights->CallAfter(LoadingGraphics::kFadeSeconds, [flights] { flights->PlayAnim(Scenes::ActiveName()); });
    }
    Object().Destroy();
}

Routine GameLoading::RunTasks() {
    // The size is read anew on each pass and tasks are reached by index, so a task added while
    // another runs is picked up. Each task takes at least one frame, even if it finishes at once.
    for (std::size_t position = 0; position < state->loadingTasks.size();) {
        const auto task = state->loadingTasks[position];
        if (!task->IsActive()) task->Activate();
        if (task->IsFinished()) ++position;
        co_await NextFrame();
    }
}

Routine GameLoading::LoadFirstScene() {
    // The clock starts before the load: a scene ready after 2 seconds still waits until 5 have
    // passed, while one that takes 8 isn't held back.
    const double earliestEnd = Time::UnscaledNow() + MINIMUM_LOADING_TIME;
    const std::shared_ptr<SceneLoad> loadingOperation = Scenes::LoadAsync(Index);
    if (!loadingOperation) throw std::out_of_range("The first scene is not in the build list");
    SetLoadingMessage("Loading..");
    do {
        co_await NextFrame();
        const float fill = kSceneStartFill + kSceneFillShare * Clamp01(loadingOperation->progress);
        // The message is read on each frame, so SetLoadingMessage takes effect during the load.
        loadingGraphics->SetLoadingState(fill, state->loadingMessage);
    } while (!loadingOperation->isDone || Time::UnscaledNow() < earliestEnd);
}

Routine GameLoading::WaitUntilReadyToHide() {
    // The reminder only logs; the wait goes on until the flag is set. A flag set beforehand ends
    // it without waiting a frame.
    CallAfter(kManualControlReminderSeconds, [] {
        if (state->isReadyToHide) return;
        Log::Error("[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.");
    });
    while (!state->isReadyToHide) co_await NextFrame();
}

}  // namespace Varnholt::Framework::Core
