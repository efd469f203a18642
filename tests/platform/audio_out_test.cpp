// Listens to the desktop mixer through its loopback output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/desktop/openal_audio_out.h"

namespace platform {
namespace {

// At 32000 samples a second a 400 Hz wave takes 80 samples, so Tone(0.1f), 3200 samples long,
// holds 40 whole waves and loops without a jump. The peak of 16000 is about half of what 16 bits
// hold.
Sound Tone(float seconds) {
    Sound sound{"tone", 32000, {}};
    for (int i = 0; i < static_cast<int>(seconds * 32000); ++i) {
        sound.samples.push_back(static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 400 * i / 32000)));
    }
    return sound;
}

struct Peaks {
    float left = 0;
    float right = 0;
};

class Mixer : public testing::Test {
protected:
    // Skips the moment in which the mixer smooths a change over.
    Peaks Listen(float seconds) {
        // These 0.05 s count as played too, so Listen(0.1f) moves the voices on by 0.15 s.
        out.Render(OpenAlAudioOut::kLoopbackRate / 20);
        const std::vector<float> mix = out.Render(static_cast<int>(seconds * OpenAlAudioOut::kLoopbackRate));
        Peaks peaks;
        for (std::size_t i = 0; i < mix.size(); i += 2) {
            peaks.left = std::max(peaks.left, std::abs(mix[i]));
            peaks.right = std::max(peaks.right, std::abs(mix[i + 1]));
        }
        return peaks;
    }
    bool IsSilent() { return Listen(0.02f).left < 0.001f; }

    OpenAlAudioOut out{OpenAlAudioOut::Output::Loopback};
};

TEST_F(Mixer, GainAndPanShapeAPlayingVoice) {
    const VoiceId voice = out.Play(Tone(0.1f), {.loop = true});
    // Listening for longer than the 0.1 s tone lasts works only because the voice loops.
    const Peaks full = Listen(0.3f);
    EXPECT_GT(full.left, 0.2f);
    EXPECT_NEAR(full.left, full.right, 0.01f);

    out.Adjust(voice, {.gain = 0.5f, .loop = true});
    EXPECT_NEAR(Listen(0.1f).left, full.left / 2, 0.01f);

    // The settings are given whole each time: loop must be named again, and gain, left out here,
    // goes back to its default.
    out.Adjust(voice, {.pan = 1, .loop = true});
    const Peaks panned = Listen(0.1f);
    EXPECT_GT(panned.right, 3 * panned.left);

    out.Stop(voice);
    EXPECT_TRUE(IsSilent());
}

TEST_F(Mixer, PitchShortensAVoiceAndPauseHoldsIt) {
    const VoiceId voice = out.Play(Tone(1), {.pitch = 2, .paused = true});
    EXPECT_LT(Listen(1).left, 0.001f);
    // Leaving out paused lets the voice go on from its start. At pitch 2 its 1 s lasts 0.5 s: 0.35
    // s pass in the next Listen and 0.07 s in IsSilent, so it still sounds at 0.42 s, and the last
    // Listen takes it past its end.
    out.Adjust(voice, {.pitch = 2});
    Listen(0.3f);
    EXPECT_FALSE(IsSilent());
    Listen(0.05f);
    EXPECT_TRUE(IsSilent());
}

TEST_F(Mixer, AnEndedVoiceCannotTouchItsSuccessor) {
    const Sound tone = Tone(0.1f);
    const VoiceId ended = out.Play(tone, {});
    Listen(0.2f);
    out.Play(tone, {.loop = true});
    // The id is stale by now, and must not reach the voice that started after it.
    out.Stop(ended);
    EXPECT_FALSE(IsSilent());
}

TEST_F(Mixer, APileOfVoicesDoesNotClip) {
    const Sound tone = Tone(0.5f);
    for (int i = 0; i < 100; ++i) out.Play(tone, {});
    const float peak = Listen(0.3f).left;
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.001f);
}

// OpenAL reads its list of drivers once in a process, so this needs a process of its own.
TEST(MixerDeathTest, NoSoundDeviceMeansSilence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDevice = [] {
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        {
            // The inner block destroys the output before std::exit, which would not unwind it, so
            // exit code 0 covers the destructor as well.
            OpenAlAudioOut out;
            const VoiceId voice = out.Play(Tone(0.1f), {});
            out.Adjust(voice, {.gain = 0.5f});
            out.Stop(voice);
        }
        std::exit(0);
    };
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
