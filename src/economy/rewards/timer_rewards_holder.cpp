/*
 * Runs a free offer that comes back after a wait. OnStart restores the last claim from the save
 * object, OnUpdate switches the button between its free text and the countdown, and a click stores
 * the new claim time and grants the set. Availability is worked out from timerStartTime each time,
 * so no timer has to run.
 */
#include "economy/rewards/timer_rewards_holder.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/save/save_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt::Framework {
namespace {

constexpr float kLeastTextWidth = 270;
constexpr float kTextMargin = 5;
constexpr float kButtonMargin = 10;

void SetWidth(SceneObject& object, float width) {
    object.SetSize({width, object.Size().y});
}

}  // namespace

std::string TimerRewardsHolder::FormatTimer(TimeSpan span) {
    // Total hours, not the hour of a day, so a wait of a day and a half hour reads 24:30:00.
    const int64_t hours = span.Ticks() / TimeSpan::kTicksPerHour;
    const std::string rest = fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    return hours > 0 ? fmt::format("{}:{}", hours, rest) : rest;
}

void TimerRewardsHolder::OnStart() {
    InitializeComponents();
    if (!isInitialized) return;
    save = SaveController::GetSaveObject<SimpleLongSave>("TimerProduct_" + saveID);
    timerStartTime = DateTime::FromBinary(save->Value());
    button->onClick.Add(this, &TimerRewardsHolder::OnButtonClicked);
}

void TimerRewardsHolder::OnUpdate() {
    // This override replaces the base update, so without the call a dirty offer would not be
    // tested while its page is open.
    RewardsHolder::OnUpdate();
    button->SetEnabled(IsAvailable());
    if (button->Enabled()) return timerText->SetText(DEFAULT_BUTTON_TEXT);
    timerText->SetText(FormatTimer(TimeLeft()));
    FitToText();
}

void TimerRewardsHolder::OnButtonClicked() {
    if (!IsAvailable()) return;  // a second click within the frame
    Haptic::Play(Haptic::HAPTIC_HARD);
    AudioController::PlayButtonSound();
    // The wait restarts before the grant, so anything that asks IsAvailable during ApplyReward
    // already sees the new claim.
    timerStartTime = DateTime::Now();
    save->SetValue(timerStartTime.ToBinary());
    rewardSet->ApplyReward();
    SaveController::MarkAsSaveIsRequired();
}

TimeSpan TimerRewardsHolder::TimeLeft() const {
    // With 30 minutes set, a claim 10 minutes ago leaves 20, and one 31 minutes ago gives minus 1,
    // which IsAvailable takes as ready. Exactly zero is not ready yet.
    return TimeSpan::FromMinutes(timerDurationInMinutes) - (DateTime::Now() - timerStartTime);
}

void TimerRewardsHolder::FitToText() {
    // A preferred width of 300 gives a text of 305 and a button of 310; one of 200 is raised to
    // 270, giving 275 and 280.
    const float width = std::max(timerText->PreferredWidth(), kLeastTextWidth);
    SetWidth(timerText->Object(), width + kTextMargin);
    SetWidth(button->Object(), width + kButtonMargin);
}

}  // namespace Varnholt::Framework
