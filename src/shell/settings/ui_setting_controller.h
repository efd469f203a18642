// The settings panel: switches for music, sound and vibration, which follow changes made anywhere.
#pragma once

#include "engine/render/sprite.h"
#include "presentation/audio/audio_clips.h"
#include "shell/panels/behaviour.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework {

class UISettingView final : public View {
public:
    Ref<Button> MusicToggleButton;
    Ref<Button> SoundToggleButton;
    Ref<Button> VibrationToggleButton;
    // These three are optional.
    Ref<Button> LanguageBtn;
    Ref<Button> SettingBtn;
    Ref<Label> VersionText;
};

class UISettingController final : public Behaviour<UISettingView> {
public:
    Sprite OnSprite;
    Sprite OffSprite;
    bool IsGamePlayScene = false;  // closing it then lets the level's clock run again

    void ShowPanel(bool on) override;
    void BackMainMenu() override;
    bool IsShow() override { return false; }

    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    void TurnOnLanguageScreen();
    void OpenSettingScreen();

private:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnVolumeChanged(AudioType, float) { CheckStatus(); }
    void OnVibrationChanged(bool) { CheckStatus(); }
    void CheckStatus();
    void UpdateButtonSprite();

    Ref<UISettingView> m_View;
    bool _isMusicOn = false;
    bool _isSoundOn = false;
    bool _isVibrationOn = false;
};

}  // namespace Varnholt::Framework
