// Audio sources on simulated time, the WAV reader, and the shipped sounds themselves.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/app/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "support/heard.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::Speaker;

// The application is declared before the source because members are built in that order and the
// source needs a running scene. The clip is set in the constructor body, when both exist.
class Audio : public testing::Test {
protected:
    Audio() { source->clip = AudioClip("purchase"); }  // one second long
    // Gives the settings of the voice started last, so something must have been played before it
    // is called.
    static const platform::VoiceSettings& Latest() { return Speaker().Voices().back().settings; }

    test::TestApp app;
    Ref<AudioSource> source = SceneObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(Audio, AClipLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    // Sound ignores the time scale. At pitch 2 the one second clip lasts 0.5 s, so it is still
    // playing after 0.45 s and over after 0.55 s.
    Time::SetScale(0);
    source->SetPitch(2);
    source->Play();
    app.Wait(0.45);
    EXPECT_TRUE(source->IsPlaying());
    app.Wait(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    EXPECT_FALSE(Speaker().Voices()[0].stopped) << "the device must be left to play the tail";
}

TEST_F(Audio, ALoopRunsUnderOneShotsUntilItsObjectGoes) {
    source->loop = true;
    source->Play();
    source->SetVolume(0.5f);
    // The one-shot gets a voice of its own with gain 0.5 * 0.5 = 0.25 and without the loop flag.
    // The loop keeps the first voice, which has taken up the new volume while playing.
    source->PlayOneShot(AudioClip("tick"), 0.5f);
    EXPECT_EQ(Latest(), (platform::VoiceSettings{.gain = 0.25f}));
    app.Wait(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Speaker().Voices()[0].settings, (platform::VoiceSettings{.gain = 0.5f, .loop = true}));

    source->Object().DestroyNow();
    EXPECT_TRUE(Speaker().Voices()[0].stopped);
}

TEST_F(Audio, TheGlobalPauseHoldsASourceWithoutWaitingForAFrame) {
    source->Play();
    // The voice is checked with no step in between, so the pause must reach the device at once.
    AudioListener::SetPaused(true);
    EXPECT_TRUE(Latest().paused);
    // These two seconds must not count towards the clip: after 0.9 s more it is still within its
    // one second.
    app.Wait(2);
    AudioListener::SetPaused(false);
    app.Wait(0.9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(Latest().paused);
}

TEST_F(Audio, DistanceAndSideAreMeasuredFromTheListener) {
    // The source is 5 units to the left of the listener, hence a pan of -1. The expected gains are
    // 1/5 for logarithmic, (21 - 5) / (21 - 1) = 0.8 for linear, and the curve's value at 5/21,
    // which is 16/21, for custom.
    SceneObject::Create("Ear").AddComponent<AudioListener>()->Object().SetPosition({10, 0, 0});
    source->Object().SetPosition({5, 0, 0});
    source->spatialBlend = 1;
    source->maxDistance = 21;
    source->rolloffCurve = AnimationCurve::Linear(0, 1, 1, 0);
    for (const auto& [mode, gain] : {std::pair{AudioRolloffMode::Logarithmic, 0.2f},
                                     {AudioRolloffMode::Linear, 0.8f},
                                     {AudioRolloffMode::Custom, 16.f / 21}}) {
        source->rolloffMode = mode;
        source->Play();
        EXPECT_NEAR(Latest().gain, gain, 1e-4);
        EXPECT_NEAR(Latest().pan, -1, 1e-4);
    }
    // A spread of 180 degrees brings the sound back to the centre. The voice is already playing,
    // so a step is needed to pass the change on.
    source->spread = 180;
    app.Step();
    EXPECT_NEAR(Latest().pan, 0, 1e-4);
}

TEST_F(Audio, AClipAtAPointCleansUpAfterItself) {
    AudioSource::PlayClipAtPoint(AudioClip("tick"), {0, 0, -10}, 0.5f);
    EXPECT_EQ(Latest().gain, 0.5f);
    app.Wait(0.2);
    // The one source left is the fixture's own; the one made for the clip has been removed.
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 1u);
}

TEST_F(Audio, AMissingFileIsReportedOnceAndPlaysNothing) {
    source->clip = AudioClip("absent");
    source->Play();
    // The second attempt must fail quietly, or a missing sound would fill the log each time it is
    // played.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::HasSubstr("sounds/absent.wav")));
}

TEST_F(Audio, CutAndStereoFilesAreRefused) {
    std::string file = Assets::Read("sounds/tick.wav");
    // Cuts the file at each length below 64 bytes, where the headers are, and then in strides of
    // 501 to keep the test short.
    for (size_t size = 0; size < file.size(); size += size < 64 ? 1 : 501) {
        EXPECT_THROW(DecodeWav(file.substr(0, size)), std::runtime_error) << size;
    }
    // In a standard WAV header the channel count is a little-endian number at byte 22, so changing
    // its low byte to 2 declares stereo.
    constexpr size_t kChannelsAt = 22;
    file[kChannelsAt] = 2;
    EXPECT_THROW(DecodeWav(file), std::runtime_error);
}

TEST_F(Audio, ShippedSoundsAreAudibleLeaveHeadroomAndDoNotClick) {
    const std::vector<std::string> files = Assets::List("sounds", ".wav");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::vector<int16_t> samples = DecodeWav(Assets::Read(file)).samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The negation happens in int, so a lowest sample of -32768 does not overflow. The lower
        // bound catches a nearly silent file, the upper one a file close to clipping.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(29000)));
        if (file == "sounds/music.wav") {
            // Music need not begin at silence, but its ends must meet: a jump from the last sample
            // to the first would click when it repeats.
            EXPECT_NEAR(samples.front(), samples.back(), 100);
        } else {
            EXPECT_NEAR(samples.front(), 0, 30);
            EXPECT_NEAR(samples.back(), 0, 30);
        }
    }
}

}  // namespace
}  // namespace engine
