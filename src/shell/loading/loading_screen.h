// A self-contained loading screen: while it is enabled it answers scene requests, fades in and loads the scene.
// It goes with the scene that it replaces. Scaled time.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
struct SceneLoad;
}  // namespace engine

namespace Varnholt::Framework {

class LoadingSpinner;

class LoadingEvents {
public:
    using LoadSceneDelegate = StaticEvent<const std::string&>;
    static inline LoadSceneDelegate OnLoadSceneRequested;

    static void RequestSceneLoad(const std::string& sceneName) { OnLoadSceneRequested(sceneName); }
};

struct LoadingSettings {
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;  // not read: the screen never fades out
    std::vector<std::string> tips;
    float tipChangeInterval = 3;
    std::vector<Sprite> backgroundSlides;
    float slideChangeInterval = 4;
    float slideFadeDuration = 1;
    float spinnerSpeed = 150;
    bool waitForUserInput = false;
};

// Any of its widgets may be left out.
class LoadingScreen final : public Component {
public:
    Ref<Image> progressBar;
    Ref<Label> progressText;
    Ref<Label> tipsText;
    // The slides cross-fade between these two.
    Ref<Image> backgroundImage;
    Ref<Image> nextBackgroundImage;
    Ref<CanvasGroup> canvasGroup;
    Ref<LoadingSpinner> spinner;
    LoadingSettings settings;
    bool showProgressText = true;

    void LoadScene(const std::string& sceneName);
    // The scene is loaded, and waits only to be let in.
    bool SceneReady() const { return sceneReady; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Routine Load(std::string sceneName);
    Routine WaitToContinue();
    Routine ShowTips();
    Routine ShowSlides();
    Routine FadeCanvas(float alpha, float duration) const;
    static Routine FadeImage(Ref<Image> image, float alpha, float duration);

    std::shared_ptr<SceneLoad> load;
    int currentSlide = 0;
    bool sceneReady = false;
};

}  // namespace Varnholt::Framework
