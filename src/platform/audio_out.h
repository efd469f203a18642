// The loudspeaker: mixes any number of voices, each playing one sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Mono 16-bit samples. The name identifies them: a back end may keep its own copy under it.
struct Sound {
    std::string name;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

// Never given out twice, so a call for a voice that has ended does nothing.
using VoiceId = std::uint64_t;

class AudioOut {
public:
    virtual ~AudioOut() = default;

    // Starts a voice. Unless it loops, it ends by itself.
    virtual VoiceId Play(const Sound& sound, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace platform
