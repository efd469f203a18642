// A silent loudspeaker that notes every voice it is asked to play.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/audio_out.h"

namespace platform {

class RecordingAudioOut final : public AudioOut {
public:
    struct Voice {
        std::string sound;
        VoiceSettings settings;  // the latest
        bool stopped = false;    // cut off, as opposed to having played to its end
    };

    VoiceId Play(const Sound& sound, const VoiceSettings& settings) override {
        voices.push_back({sound.name, settings});
        return voices.size() - 1;
    }
    void Adjust(VoiceId voice, const VoiceSettings& settings) override { voices.at(voice).settings = settings; }
    void Stop(VoiceId voice) override { voices.at(voice).stopped = true; }

    // In the order they started.
    const std::vector<Voice>& Voices() const { return voices; }
    int TimesPlayed(std::string_view sound) const {
        return static_cast<int>(std::ranges::count(voices, sound, &Voice::sound));
    }

private:
    std::vector<Voice> voices;
};

}  // namespace platform
