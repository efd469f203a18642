/*
 * Draws the on/off rows and changes the audio or haptic state behind them. A click does not redraw
 * its row directly; the sprite follows when the change is announced, which also keeps other
 * enabled rows in step. The drawn state is what the next click inverts. Rows listen only while
 * enabled, so enabling begins with a fresh read of the state.
 */
#include "shell/settings/settings_toggle_buttons.h"

#include "core/utils/enum_utils.h"
#include "engine/ui/image.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt::Framework {
namespace {

constexpr float kSelectionAlpha = 0.2f;
constexpr float kSelectionFade = 0.2f;  // seconds

}  // namespace

void SettingsToggleButton::Select() {
    SettingsButtonBase::Select();
    // An earlier fade must stop first, or two tweens would drive the same alpha.
    TweenExtensions::KillActive(selectionFadeCase);
    selectionImage->Object().SetActive(true);
    selectionImage->SetAlpha(0);
    selectionFadeCase = GraphicTweenCases::DOFade(*selectionImage, kSelectionAlpha, kSelectionFade);
}

void SettingsToggleButton::Deselect() {
    SettingsButtonBase::Deselect();
    // A fade left running could raise the alpha again after it is set to 0 below.
    TweenExtensions::KillActive(selectionFadeCase);
    selectionImage->Object().SetActive(false);
    selectionImage->SetAlpha(0);
}

void SettingsToggleButton::Redraw(bool state) {
    isActive = state;
    imageRef->SetSprite(isActive ? activeSprite : disableSprite);
}

void SettingsSoundToggleButton::Init() {
    // A single channel becomes a list of one, so the click and the state check need no separate
    // case for it.
    availableAudioTypes = universal ? EnumUtils::GetEnumArray<AudioType>() : std::vector{type};
}

void SettingsSoundToggleButton::OnClick() {
    // Taken first: the redraw after one channel sees the others still as they were.
    const float volume = isActive ? 0 : 1;
    for (const AudioType channel : availableAudioTypes) AudioController::SetVolume(channel, volume);
    AudioController::PlayButtonSound();
}

void SettingsSoundToggleButton::OnEnable() {
    Redraw(GetState());
    AudioController::VolumeChanged.Add(this, &SettingsSoundToggleButton::OnVolumeChanged);
}

void SettingsSoundToggleButton::OnDisable() {
    AudioController::VolumeChanged.RemoveAll(this);
}

bool SettingsSoundToggleButton::GetState() const {
    // One silent channel is enough to show a universal row as off, and its next click then sets
    // every channel to 1.
    return std::ranges::all_of(availableAudioTypes, AudioController::IsAudioTypeActive);
}

void SettingsSoundToggleButton::OnVolumeChanged(AudioType channel, float /*volume*/) {
    if (universal || channel == type) Redraw(GetState());
}

void SettingsHapticToggleButton::OnClick() {
    Haptic::SetIsActive(!isActive);
    AudioController::PlayButtonSound();
}

void SettingsHapticToggleButton::OnEnable() {
    Redraw(Haptic::IsActive());
    // Registered under this object, which is how RemoveAll(this) finds the lambda again in
    // OnDisable.
    Haptic::StateChanged.Add(this, [this](bool state) { Redraw(state); });
}

void SettingsHapticToggleButton::OnDisable() {
    Haptic::StateChanged.RemoveAll(this);
}

}  // namespace Varnholt::Framework
