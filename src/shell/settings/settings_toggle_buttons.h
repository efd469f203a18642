// The settings page's on/off rows. While enabled they follow changes made anywhere.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "presentation/audio/audio_clips.h"
#include "presentation/tween/tween_case.h"
#include "shell/settings/settings_button_base.h"

namespace engine {
class Image;
}

namespace Varnholt::Framework {

class SettingsToggleButton : public SettingsButtonBase {
public:
    Ref<Image> imageRef;
    Ref<Image> selectionImage;  // a faint highlight while the row is selected
    Sprite activeSprite;
    Sprite disableSprite;

    void Select() override;
    void Deselect() override;

protected:
    void Redraw(bool state);

    bool isActive = true;

private:
    TweenCasePtr selectionFadeCase;
};

class SettingsSoundToggleButton final : public SettingsToggleButton {
public:
    bool universal = false;  // switches every channel, rather than `type` alone
    AudioType type = AudioType::Music;

    void Init() override;
    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool GetState() const;
    void OnVolumeChanged(AudioType channel, float volume);

    std::vector<AudioType> availableAudioTypes;
};

class SettingsHapticToggleButton final : public SettingsToggleButton {
public:
    void Init() override {}
    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Varnholt::Framework
