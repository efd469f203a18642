#include "shell/loading/scene_controller.h"

#include "core/views/loading_progress_view.h"
#include "engine/app/device.h"
#include "engine/base/time.h"
#include "platform/window.h"
#include "shell/loading/simulated_progress.h"

namespace Varnholt::Framework {
namespace {

constexpr float kPauseSeconds = 1;  // with the loading canvas up, before and after the load

Static<std::string> currentScene;

}  // namespace

const std::string& SceneController::CurrentScene() {
    return *currentScene;
}

void SceneController::OnCreate() {
    m_Instance = this;
    Device().window->SetFullScreen(true);
    Scenes::OnLoaded.Add(this, &SceneController::OnSceneLoaded);
}

void SceneController::OnSceneLoaded(const std::string& sceneName, LoadSceneMode /*mode*/) {
    Time::SetScale(1);
    Scenes::SetActive(sceneName);
    OnNewLevelLoaded(sceneName);
    *currentScene = sceneName;
}

void SceneController::LoadScene(std::string_view sceneName) {
    Scenes::Load(sceneName);
}

void SceneController::LoadScene(const SceneProperties& sceneProperties, Action callback) {
    if (!sceneProperties.isAsync) return Scenes::Load(sceneProperties.sceneName, sceneProperties.loadSceneMode);
    m_Instance->StartRoutine(m_Instance->LoadAsync(sceneProperties, std::move(callback)));
}

void SceneController::ReloadCurrentScene() {
    LoadScene(SceneProperties(CurrentScene()));
}

Routine SceneController::WaitForUnloadScene(std::string sceneName) {
    const auto unload = Scenes::UnloadAsync(sceneName);
    if (!unload) co_return;
    while (!unload->isDone) co_await NextFrame();
    OnUnloadSceneCompleted(sceneName);
}

Routine SceneController::LoadAsync(SceneProperties properties, Action callback) {
    if (properties.showLoading) {
        if (loadingCanvas) loadingCanvas->SetActive(true);
        co_await Seconds(kPauseSeconds);
    }

    const auto load = Scenes::LoadAsync(properties.sceneName, properties.loadSceneMode);
    if (load) {
        for (SimulatedProgress progress; !load->isDone;) {
            const float shown = progress.Step(*load);
            if (loadingView) loadingView->SetLoading(shown);
            co_await NextFrame();
        }
        if (loadingView) loadingView->SetLoading(1);
        co_await Seconds(kPauseSeconds);
    }

    if (loadingCanvas) loadingCanvas->SetActive(false);
    if (load && callback) callback();
}

}  // namespace Varnholt::Framework
