// The loudspeaker on OpenAL Soft. Without a sound device it is silent and nothing fails.
#pragma once

#include <AL/alc.h>

#include <functional>
#include <map>
#include <optional>

#include "platform/audio_out.h"

namespace platform {

class OpenAlAudioOut final : public AudioOut {
public:
    enum class Output {
        Speakers,
        Loopback,  // mixes only when Render asks
    };
    static constexpr int kLoopbackRate = 48000;

    explicit OpenAlAudioOut(Output output = Output::Speakers);
    ~OpenAlAudioOut() override;
    OpenAlAudioOut(const OpenAlAudioOut&) = delete;
    OpenAlAudioOut& operator=(const OpenAlAudioOut&) = delete;

    VoiceId Play(const Sound& sound, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;

    // The next frames of a loopback output's mix, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct Channel {
        unsigned source = 0;
        VoiceId voice = 0;
    };

    unsigned BufferOf(const Sound& sound);
    Channel* FreeChannel();
    std::optional<unsigned> SourceOf(VoiceId voice) const;

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, unsigned, std::less<>> buffers;
    std::vector<Channel> channels;
    VoiceId lastVoice = 0;
};

}  // namespace platform
