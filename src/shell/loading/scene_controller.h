// Loads scenes at once or behind a loading canvas, and announces every scene that is loaded while it lives.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class LoadingProgressView;

struct SceneProperties {
    SceneProperties() = default;
    explicit SceneProperties(std::string name) : sceneName(std::move(name)), isAsync(true), showLoading(true) {}

    std::string sceneName;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    bool isAsync = false;
    bool showLoading = false;
};

class SceneController final : public Component {
public:
    static inline StaticEvent<const std::string&> OnNewLevelLoaded;
    static inline StaticEvent<const std::string&> OnUnloadSceneCompleted;

    // Both are optional.
    Ref<SceneObject> loadingCanvas;
    Ref<LoadingProgressView> loadingView;

    // The scene loaded last; still the one before it while OnNewLevelLoaded is raised.
    static const std::string& CurrentScene();

    static void LoadScene(std::string_view sceneName);
    // The callback follows an asynchronous load, provided that the controller outlives it.
    static void LoadScene(const SceneProperties& sceneProperties, Action callback = {});
    static void ReloadCurrentScene();
    static Routine WaitForUnloadScene(std::string sceneName);

private:
    static inline Ref<SceneController> m_Instance;

    void OnCreate() override;
    void OnSceneLoaded(const std::string& sceneName, LoadSceneMode mode);
    Routine LoadAsync(SceneProperties properties, Action callback);
};

}  // namespace Varnholt::Framework
