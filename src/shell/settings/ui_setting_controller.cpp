/*
 * Mirrors the music, sound and vibration states in three flags, from which the button sprites are
 * drawn. CheckStatus reads all three afresh and redraws, on enabling, on showing and at each
 * change announced by the audio or haptic side. The toggles start from these flags rather than
 * asking again, so the flags must be current when a button is clicked. Init has to come before any
 * of this, because it sets the view that the drawing uses.
 */
#include "shell/settings/ui_setting_controller.h"

#include "core/events/game_controller_events.h"
#include "engine/app/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt::Framework {

void UISettingController::Init() {
    Behaviour::Init();
    m_View = Template;
    m_View->MusicToggleButton->onClick.Add(this, &UISettingController::ToggleMusic);
    m_View->SoundToggleButton->onClick.Add(this, &UISettingController::ToggleSound);
    m_View->VibrationToggleButton->onClick.Add(this, &UISettingController::ToggleVibration);
    if (m_View->LanguageBtn) m_View->LanguageBtn->onClick.Add(this, &UISettingController::TurnOnLanguageScreen);
    if (m_View->SettingBtn) m_View->SettingBtn->onClick.Add(this, &UISettingController::OpenSettingScreen);
    if (m_View->VersionText) m_View->VersionText->SetText("V " + Application::Version());
}

void UISettingController::OnEnable() {
    // Changes made while the panel was disabled were not heard, so the state is read again here.
    CheckStatus();
    AudioController::VolumeChanged.Add(this, &UISettingController::OnVolumeChanged);
    Haptic::StateChanged.Add(this, &UISettingController::OnVibrationChanged);
}

void UISettingController::OnDisable() {
    AudioController::VolumeChanged.RemoveAll(this);
    Haptic::StateChanged.RemoveAll(this);
}

void UISettingController::ShowPanel(bool on) {
    Behaviour::ShowPanel(on);
    // Showing a panel that stayed enabled brings no OnEnable, so the sprites are refreshed here as
    // well.
    if (on) CheckStatus();
}

void UISettingController::BackMainMenu() {
    // Sent before the base handles the way back, and only when the panel belongs to a gameplay
    // scene.
    if (IsGamePlayScene) GameControllerEvents::OnSettingBack.Dispatch();
    Behaviour::BackMainMenu();
}

void UISettingController::ToggleMusic() {
    _isMusicOn = !_isMusicOn;
    // The volume is all or nothing: switching off and on again ends at 1, whatever level was set
    // before.
    AudioController::SetVolume(AudioType::Music, _isMusicOn ? 1 : 0);
}

void UISettingController::ToggleSound() {
    _isSoundOn = !_isSoundOn;
    AudioController::SetVolume(AudioType::Sound, _isSoundOn ? 1 : 0);
}

void UISettingController::ToggleVibration() {
    // Unlike the other two toggles, this one leaves its flag alone; CheckStatus takes the new
    // value from Haptic when the change is announced.
    Haptic::SetIsActive(!_isVibrationOn);
    UpdateButtonSprite();
}

void UISettingController::TurnOnLanguageScreen() {
    UIPanelManager::Request(Panel::LANGUAGE_SCREEN, true);
}

void UISettingController::OpenSettingScreen() {
    UIPanelManager::Request(Panel::SETTING_SCREEN, true);
}

void UISettingController::CheckStatus() {
    _isMusicOn = AudioController::IsAudioTypeActive(AudioType::Music);
    _isSoundOn = AudioController::IsAudioTypeActive(AudioType::Sound);
    _isVibrationOn = Haptic::IsActive();
    UpdateButtonSprite();
}

void UISettingController::UpdateButtonSprite() {
    const auto draw = [this](const Button& button, bool isOn) {
        button.GetImage()->SetSprite(isOn ? OnSprite : OffSprite);
    };
    draw(*m_View->MusicToggleButton, _isMusicOn);
    draw(*m_View->SoundToggleButton, _isSoundOn);
    draw(*m_View->VibrationToggleButton, _isVibrationOn);
}

}  // namespace Varnholt::Framework
