// Loads a scene behind any loading screen, which stays up for a minimum time. The first one made lasts the whole run.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

// Times are real seconds.
struct LoadingScreenConfig {
    float minimumLoadingTime = 2;  // counted from the end of the fade-in
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;
    std::vector<std::string> tips;
    float tipChangeInterval = 3;
    std::vector<Sprite> backgroundSlides;
    float slideChangeInterval = 4;
    // The stretch of the bar that the load fills.
    float progressStart = 0.2f;
    float progressEnd = 0.9f;
};

class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual void Initialize(const LoadingScreenConfig& config) = 0;
    virtual void Show() = 0;
    virtual Routine FadeIn() = 0;
    virtual Routine FadeOut() = 0;
    virtual void SetProgress(float value) = 0;
    virtual void SetStatus(std::string_view message) = 0;
    virtual void HideInstant() = 0;
};

class SceneLoader final : public Component {
public:
    static inline Ref<SceneLoader> Instance;
    // With the scene's name: before the screen shows, and once the scene is active.
    static inline StaticEvent<const std::string&> BeforeLoad;
    static inline StaticEvent<const std::string&> AfterLoad;

    // The screen fades out only if it outlives the scene it was in.
    static void LoadAsync(int sceneIndex, Ref<ILoadingScreen> loadingScreen, LoadingScreenConfig config);
    static void LoadAsync(std::string_view sceneName, Ref<ILoadingScreen> loadingScreen, LoadingScreenConfig config);
    // Ignores case; -1 for an unknown name.
    static int GetBuildIndex(std::string_view sceneName);

private:
    void OnCreate() override;
};

}  // namespace Varnholt::Framework
