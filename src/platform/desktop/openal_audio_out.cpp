// Voices are OpenAL sources, reused once they have stopped; sounds are uploaded on first use.
#include "platform/desktop/openal_audio_out.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The cap counts channels, and a channel stays in the list after its sound ends, so at most 64
// sources are ever made.
constexpr std::size_t kMaxVoices = 64;
// A pitch of zero or less is raised to 0.01, since OpenAL expects a positive one.
constexpr float kLowestPitch = 0.01f;

// The limiter keeps a pile of sounds from clipping; head-related filtering would only colour them.
// clang-format off
constexpr ALCint kSpeakerAttributes[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_HRTF_SOFT, ALC_FALSE,
    0};
// No hardware sets the format of a loopback device, so the context must be told it. Stereo floats
// are what Render makes room for, so change both together.
constexpr ALCint kLoopbackAttributes[] = {
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, OpenAlAudioOut::kLoopbackRate,
    0};
// clang-format on

ALint StateOf(ALuint source) {
    // A failed query leaves this value alone, and the source then counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void Apply(ALuint source, const VoiceSettings& settings) {
    // A voice stands on a half circle in front of the listener, so panning leaves its loudness alone.
    const float pan = std::clamp(settings.pan, -1.0f, 1.0f);
    // A pan of 0.6 gives the position (0.6, 0, -0.8), at distance 1. The clamp keeps the root's
    // argument from going below zero.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    alSourcei(source, AL_LOOPING, settings.loop);
}

}  // namespace

// Each step runs only if the one before it worked, so a null context is the one sign of silence
// that the other methods test.
OpenAlAudioOut::OpenAlAudioOut(Output output) {
    const bool loopback = output == Output::Loopback;
    device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, loopback ? kLoopbackAttributes : kSpeakerAttributes);
    if (context) alcMakeContextCurrent(context);
}

OpenAlAudioOut::~OpenAlAudioOut() {
    if (context) {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // holds. The context must not be current when it is destroyed, and the device closes last.
        for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

// The caller gets a fresh id even when nothing can play; Adjust and Stop then find no channel for
// it and do nothing.
VoiceId OpenAlAudioOut::Play(const Sound& sound, const VoiceSettings& settings) {
    const VoiceId voice = ++lastVoice;
    Channel* channel = context ? FreeChannel() : nullptr;
    if (!channel) return voice;
    // Overwriting the id cuts off the channel's former voice, so a late Stop for that one cannot
    // silence this sound.
    channel->voice = voice;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    Apply(channel->source, settings);
    alSourcePlay(channel->source);
    // Pausing works only on a playing source, hence the start first. A paused source is not
    // stopped, so FreeChannel leaves it alone.
    if (settings.paused) alSourcePause(channel->source);
    return voice;
}

void OpenAlAudioOut::Adjust(VoiceId voice, const VoiceSettings& settings) {
    const auto source = SourceOf(voice);
    if (!source) return;
    Apply(*source, settings);
    if (settings.paused) {
        // Only a paused source is started again: playing one that runs would rewind it, and one
        // that has ended would sound twice.
        alSourcePause(*source);
    } else if (StateOf(*source) == AL_PAUSED) {
        alSourcePlay(*source);
    }
}

void OpenAlAudioOut::Stop(VoiceId voice) {
    if (const auto source = SourceOf(voice)) alSourceStop(*source);
}

std::vector<float> OpenAlAudioOut::Render(int frames) {
    // Two floats a frame, so 480 frames give 960 floats, or 10 ms. They start at zero, which is
    // silence when there is no context.
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    if (context) alcRenderSamplesSOFT(device, mix.data(), frames);
    return mix;
}

unsigned OpenAlAudioOut::BufferOf(const Sound& sound) {
    // The name alone is the key: a second sound of the same name plays the samples of the first.
    // Buffers stay until the destructor.
    const auto [entry, isNew] = buffers.try_emplace(sound.name);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sampleRate);
    }
    return entry->second;
}

// The pointer holds only until the list next grows, so use it at once.
OpenAlAudioOut::Channel* OpenAlAudioOut::FreeChannel() {
    for (Channel& channel : channels) {
        if (StateOf(channel.source) == AL_STOPPED) return &channel;
    }
    if (channels.size() == kMaxVoices) return nullptr;  // one more would not be heard anyway
    Channel& channel = channels.emplace_back();
    alGenSources(1, &channel.source);
    return &channel;
}

std::optional<unsigned> OpenAlAudioOut::SourceOf(VoiceId voice) const {
    const auto channel = std::ranges::find(channels, voice, &Channel::voice);
    if (channel == channels.end()) return std::nullopt;
    return channel->source;
}

}  // namespace platform
