#include "shell/loading/loading_screen.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/loading/loading_spinner.h"
#include "shell/loading/simulated_progress.h"

namespace Varnholt::Framework {
namespace {

constexpr float kActivationPause = 0.2f;

template <class T>
Routine Fade(Ref<T> faded, float alpha, float duration) {
    if (!faded) co_return;
    const float start = faded->Alpha();
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        faded->SetAlpha(Lerp(start, alpha, elapsed / duration));
        co_await NextFrame();
    }
    faded->SetAlpha(alpha);
}

bool WasAnythingPressed() {
    return Input::WasPressed(MouseButton::Left) || Input::WasPressed(MouseButton::Right) ||
           !Input::KeyStrokes().empty();
}

}  // namespace

void LoadingScreen::OnEnable() {
    LoadingEvents::OnLoadSceneRequested.Add(this, &LoadingScreen::LoadScene);
}

void LoadingScreen::OnStart() {
    if (spinner) spinner->rotationSpeed = settings.spinnerSpeed;
    if (progressText) progressText->Object().SetActive(showProgressText);
}

void LoadingScreen::OnDisable() {
    LoadingEvents::OnLoadSceneRequested.Remove(this, &LoadingScreen::LoadScene);
    // A load left on hold would block every later one.
    if (load) load->allowActivation = true;
}

void LoadingScreen::LoadScene(const std::string& sceneName) {
    Object().SetActive(true);
    StartRoutine(Load(sceneName));
}

Routine LoadingScreen::Load(std::string sceneName) {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    co_await FadeCanvas(1, settings.fadeInDuration);

    const auto started = Scenes::LoadAsync(sceneName);
    if (!started) {
        co_await FadeCanvas(0, 0);
        co_return;
    }
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
    load = started;
    started->allowActivation = false;
    StartRoutine(ShowTips());
    StartRoutine(ShowSlides());

    for (SimulatedProgress progress; !started->isDone;) {
        const float shown = progress.Step(*started);
        if (progressBar) progressBar->SetFillAmount(progress.Value());
        if (showProgressText && progressText) progressText->SetText(fmt::format("{}%", RoundToInt(shown * 100)));
        if (started->IsReady()) {
            sceneReady = true;
            co_await WaitToContinue();
            started->allowActivation = true;
        }
        co_await NextFrame();
    }
}

Routine LoadingScreen::WaitToContinue() {
    if (!settings.waitForUserInput) {
        co_await Seconds(kActivationPause);
        co_return;
    }
    if (progressText) progressText->SetText("Tap to Continue");
    while (!WasAnythingPressed()) co_await NextFrame();
}

Routine LoadingScreen::ShowTips() {
    while (tipsText && !settings.tips.empty()) {
        tipsText->SetText(settings.tips[Random::Range(0, static_cast<int>(settings.tips.size()))]);
        co_await Seconds(settings.tipChangeInterval);
    }
}

Routine LoadingScreen::ShowSlides() {
    Ref<Image> visible = backgroundImage;
    Ref<Image> hidden = nextBackgroundImage;
    while (visible && hidden && !settings.backgroundSlides.empty()) {
        hidden->SetSprite(settings.backgroundSlides.at(currentSlide));
        co_await FadeImage(hidden, 1, settings.slideFadeDuration);
        co_await FadeImage(visible, 0, settings.slideFadeDuration);
        std::swap(visible, hidden);
        hidden->SetColor(Color::White.WithAlpha(0));
        currentSlide = (currentSlide + 1) % static_cast<int>(settings.backgroundSlides.size());
        co_await Seconds(settings.slideChangeInterval);
    }
}

Routine LoadingScreen::FadeCanvas(float alpha, float duration) const {
    return Fade(canvasGroup, alpha, duration);
}

Routine LoadingScreen::FadeImage(Ref<Image> image, float alpha, float duration) {
    return Fade(image, alpha, duration);
}

}  // namespace Varnholt::Framework
