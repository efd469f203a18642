// The screen that SceneLoader drives: a bar, a status line, and tips and pictures that take turns. Real time.
#pragma once

#include "shell/loading/scene_loader.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

// Any of its widgets may be left out.
class LoadingScreenUI final : public Component, public ILoadingScreen {
public:
    LoadingScreenConfig _loadingScreenConfig;  // the scene's own values, for handing to SceneLoader
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> progressBar;
    Ref<Label> percentageText;
    Ref<Label> statusText;
    Ref<Label> tipsText;
    Ref<Image> backgroundImage;

    void Initialize(const LoadingScreenConfig& value) override;
    void Show() override;
    Routine FadeIn() override;
    Routine FadeOut() override;
    void SetProgress(float value) override;
    void SetStatus(std::string_view message) override;
    void HideInstant() override;

private:
    void StopCycling();

    LoadingScreenConfig config;
    RoutineHandle tipsRoutine;
    RoutineHandle slideRoutine;
};

}  // namespace Varnholt::Framework
