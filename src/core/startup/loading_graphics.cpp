/*
 * Drives the widgets of the loading screen for the GameLoading that passes itself to Init. The
 * screen switches between progress and error, and both states write to the same message label. A
 * click on retry goes back to the controller, while OnLoadingFinished fades the canvas and then
 * destroys the object.
 */
#include "core/startup/loading_graphics.h"

#include <fmt/core.h>

#include "core/startup/game_loading.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/ui/ui_utils.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr std::string_view kPlainStatus = "Loading..";

}  // namespace

void LoadingGraphics::Init(GameLoading& controller) {
    loadingController = controller;
    // Otherwise a scene load would take the screen away before OnLoadingFinished could fade it.
    Object().KeepAcrossLoads();
    UIUtils::MatchSize(*canvasScaler);
    retryButton->onClick.Add(this, &LoadingGraphics::OnRetryButtonClicked);
    HideErrorMessage();
    SetLoadingState(0, kPlainStatus);
}

void LoadingGraphics::SetLoadingState(float fill, std::string_view message) {
    loadingImage->SetFillAmount(fill);
    // The fill runs from 0 to 1, so 0.256 shows as "26%".
    loadingText->SetText(fmt::format("{:.0f}%", fill * 100));
    loadingMessageText->SetText(message);
}

void LoadingGraphics::ShowErrorMessage(std::string_view message) {
    loadingbarObject->SetActive(false);
    retryButton->Object().SetActive(true);
    loadingMessageText->SetText(message);
}

void LoadingGraphics::HideErrorMessage() {
    loadingbarObject->SetActive(true);
    retryButton->Object().SetActive(false);
    // ShowErrorMessage wrote its text into this label, so it has to be replaced here.
    loadingMessageText->SetText(kPlainStatus);
}

void LoadingGraphics::OnLoadingFinished() {
    UITweenCases::DOFade(*canvasGroup, 0, TweenTiming::Unscaled(kFadeSeconds))->OnComplete(this, [this] {
        Object().Destroy();
    });
}

void LoadingGraphics::OnRetryButtonClicked() {
    if (loadingController) loadingController->RetryConnection();
}

}  // namespace Varnholt::Framework::Core
