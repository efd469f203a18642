/*
 * Runs each load as a routine on the one loader that survives scene changes, so the work goes on
 * while the scene that asked for it is replaced. The routine shows the screen, holds the new scene
 * back until the load is ready and the minimum time is over, then activates it and fades out. A
 * load by name is first turned into a load by index.
 */
#include "shell/loading/scene_loader.h"

#include "core/utils/unicode.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace Varnholt::Framework {
namespace {

Routine Load(int sceneIndex, Ref<ILoadingScreen> screen, LoadingScreenConfig config) {
    const std::string name = Scenes::NameAt(sceneIndex);
    SceneLoader::BeforeLoad(name);
    screen->Initialize(config);
    screen->Show();
    co_await screen->FadeIn();

    const double minimumFinishTime = Time::UnscaledNow() + config.minimumLoadingTime;
    const auto load = Scenes::LoadAsync(sceneIndex);
    load->allowActivation = false;
    while (screen) {
        // With the default stretch, a load at 0.5 puts the bar at 0.2 + 0.7 * 0.5 = 0.55.
        screen->SetProgress(Lerp(config.progressStart, config.progressEnd, load->progress));
        if (load->IsReady() && Time::UnscaledNow() >= minimumFinishTime) {
            screen->SetProgress(1);
            screen->SetStatus("Completed");
            break;
        }
        co_await NextFrame();
    }
    // Until now the scene was kept from activating, so the bar could reach its end first.
    load->allowActivation = true;
    while (!load->isDone) co_await NextFrame();

    SceneLoader::AfterLoad(name);
    // The screen may have gone with the old scene or during the fade, so it is tested again after
    // each wait.
    if (screen) co_await screen->FadeOut();
    if (screen) screen->HideInstant();
}

}  // namespace

void SceneLoader::OnCreate() {
    // A later loader removes its own object and leaves Instance with the first.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossLoads();
}

void SceneLoader::LoadAsync(int sceneIndex, Ref<ILoadingScreen> loadingScreen, LoadingScreenConfig config) {
    Instance->StartRoutine(Load(sceneIndex, loadingScreen, std::move(config)));
}

void SceneLoader::LoadAsync(std::string_view sceneName, Ref<ILoadingScreen> loadingScreen, LoadingScreenConfig config) {
    const int sceneIndex = GetBuildIndex(sceneName);
    if (sceneIndex < 0) return Log::Error("[SceneLoader] Scene not found: {}", sceneName);
    LoadAsync(sceneIndex, loadingScreen, std::move(config));
}

int SceneLoader::GetBuildIndex(std::string_view sceneName) {
    for (int index = 0; index < Scenes::Count(); ++index) {
        if (EqualIgnoringCase(Scenes::NameAt(index), sceneName)) return index;
    }
    return -1;
}

}  // namespace Varnholt::Framework
