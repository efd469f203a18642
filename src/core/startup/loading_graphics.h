// The loading screen: a progress bar with its status text, or an error with a retry button.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class CanvasScaler;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {

class GameLoading;

class LoadingGraphics final : public Component {
public:
    static constexpr float kFadeSeconds = 0.6f;  // of the screen, once loading has finished

    Ref<Camera> loadingCamera;
    Ref<CanvasScaler> canvasScaler;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> backgroundImage;
    Ref<Image> loadingImage;  // its fill amount is the progress
    Ref<Label> loadingMessageText;
    Ref<Label> loadingText;  // the percentage
    Ref<SceneObject> loadingbarObject;
    Ref<Button> retryButton;

    void Init(GameLoading& controller);
    void SetLoadingState(float fill, std::string_view message);
    void ShowErrorMessage(std::string_view message);
    void HideErrorMessage();
    // Fades the screen out and destroys it.
    void OnLoadingFinished();

private:
    void OnRetryButtonClicked();

    Ref<GameLoading> loadingController;
};

}  // namespace Varnholt::Framework::Core
