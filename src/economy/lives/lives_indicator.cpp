/*
 * Mirrors the lives status on screen. While enabled it listens to LivesSystem::StatusChanged, and
 * each update redraws the count or the infinity sign, the duration text and the add button from
 * the status alone. Show and Hide only fade the canvas group; they neither activate the object nor
 * stop the updates.
 */
#include "economy/lives/lives_indicator.h"

#include "economy/lives/lives_system.h"
#include "economy/lives/ui_add_lives_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework {
namespace {

constexpr float kFadeSeconds = 0.3f;

std::string DurationText(const LivesStatus& status) {
    // Unlimited lives are tested first, so their remaining time wins even if the timer for a new
    // life is also on.
    if (status.InfiniteMode()) return LivesSystem::GetFormatedTime(status.InfiniteModeTime());
    if (status.NewLifeTimerEnabled()) return LivesSystem::GetFormatedTime(status.NewLifeTime());
    return std::string(LivesSystem::TEXT_FULL);
}

void OnAddButtonClicked() {
    UIAddLivesPanel::Show();
    AudioController::PlayButtonSound();
}

}  // namespace

void LivesIndicator::Show() {
    // Starts from transparent whatever the alpha was, whereas Hide fades from the current value.
    canvasGroup->SetAlpha(0);
    FadeTo(1);
}

void LivesIndicator::Hide() {
    FadeTo(0);
}

void LivesIndicator::FadeTo(float alpha) {
    // Ends a fade still under way, or two would drive the same alpha when Hide follows Show
    // quickly.
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase = UITweenCases::DOFade(*canvasGroup, alpha, kFadeSeconds);
}

void LivesIndicator::OnCreate() {
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
}

void LivesIndicator::OnStart() {
    EnableAddButton();
    OnStatusChanged(LivesSystem::Status());
}

// The game scene sets its pages up only once its level has loaded, after the indicator has started; the countdown
// then publishes often enough for the button to follow within a moment.
void LivesIndicator::EnableAddButton() {
    // Runs on every status update, so the flag keeps the click handler from being added more than
    // once.
    if (addButonEnabled || !UIAddLivesPanel::Exists()) return;
    addButonEnabled = true;
    addButton->onClick.Add(this, &OnAddButtonClicked);
}

void LivesIndicator::OnEnable() {
    LivesSystem::StatusChanged.Add(this, &LivesIndicator::OnStatusChanged);
    // Changes made while the indicator was disabled did not reach it, so it catches up here.
    OnStatusChanged(LivesSystem::Status());
}

void LivesIndicator::OnDisable() {
    LivesSystem::StatusChanged.RemoveAll(this);
}

void LivesIndicator::OnStatusChanged(const LivesStatus& status) {
    EnableAddButton();
    infinityImage->Object().SetActive(status.InfiniteMode());
    livesCountText->Object().SetActive(!status.InfiniteMode());
    livesCountText->SetText(std::to_string(status.LivesCount()));
    durationText->SetText(DurationText(status));

    // The button needs a panel to open and a life to wait for. When it is hidden, the duration
    // text takes the layout meant for standing alone.
    const bool offersLives = addButonEnabled && !status.InfiniteMode() && status.NewLifeTimerEnabled();
    addButton->Object().SetActive(offersLives);
    (offersLives ? defaultTransformData : fullTransformData).Apply(durationText->Object());
}

}  // namespace Varnholt::Framework
