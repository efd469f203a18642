// The game-wide notice: a short text that fades, and a blocking panel for operations that the player must wait for.
// Both run on unscaled time, so they work while the game is paused.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {

class TweenCase;

class SystemMessage final : public Component {
public:
    Ref<SceneObject> messagePanelRectTransform;
    Ref<Label> messageText;
    Ref<SceneObject> loadingPanelObject;
    Ref<Label> loadingStatusText;
    Ref<SceneObject> loadingIconRectTransform;

    // The first instance to be initialised serves the static functions.
    void Init();

    // Replaces the message on show. Dropped while the loading panel is up.
    static void ShowMessage(std::string_view message, float duration = 2.5f);

    static void ShowLoadingPanel();
    static void ChangeLoadingMessage(std::string_view message);
    static void HideLoadingPanel();

private:
    void OnUpdate() override;
    void Show(std::string_view message, float duration);
    void FadeOut(float seconds);

    std::shared_ptr<TweenCase> animationTweenCase;
    Ref<CanvasGroup> messagePanelCanvasGroup;
    bool isLoadingActive = false;
};

}  // namespace Varnholt::Framework::Core
