// The audio controller, its players, and vibration, started by their modules from the shipped settings.
#include <gmock/gmock.h>

#include "core/save/save_controller.h"
#include "engine/app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "presentation/audio/audio_case.h"
#include "presentation/audio/audio_clip_handler.h"
#include "presentation/audio/audio_init_module.h"
#include "presentation/audio/music_source.h"
#include "presentation/haptics/haptic_handler.h"
#include "presentation/haptics/haptic_init_module.h"
#include "presentation/haptics/haptic_test_controller.h"
#include "presentation/haptics/haptic_wrappers.h"
#include "presentation/tween/tween.h"
#include "support/heard.h"
#include "support/test_app.h"

namespace Varnholt::Framework::Core {
namespace {

using platform::VibrationEffect;
using test::Motor;
using test::Speaker;
using testing::ElementsAre;
using testing::FloatEq;
using testing::StartsWith;

// The tests below rely on this clip lasting longer than 0.9 s and being over after 1.1 s.
const AudioClip kSecondLong("purchase");

// Starts the app with its audio and haptic services anew for each test, and reads results from the
// fake speaker and motor instead of from the controllers. The member app is built before the
// constructor's body runs, so StartServices finds it ready.
class Feedback : public testing::Test {
protected:
    Feedback() { StartServices(); }

    // Kept apart from the constructor because a test that restarts the app has to bring the
    // services up again by itself.
    void StartServices() {
        SceneObject::Create("Tweens").AddComponent<Tween>()->Init(8, 0, 0);
        SaveController::Init(0);
        Settings::Read<AudioInitModule>("audio").CreateComponent();
        Settings::Read<HapticInitModule>("haptic").CreateComponent();
        app.Step();
    }

    // Takes a pointer to a member, so one loop serves gain and pitch alike. Voices that have
    // stopped stay in the list, in the order in which they began, so an index keeps meaning the
    // same voice throughout a test.
    static std::vector<float> Heard(float platform::VoiceSettings::*property) {
        std::vector<float> values;
        for (const auto& voice : Speaker().Voices()) values.push_back(voice.settings.*property);
        return values;
    }
    static std::vector<float> Gains() { return Heard(&platform::VoiceSettings::gain); }
    static Ref<AudioSource> NewSource() { return SceneObject::Create("Source").AddComponent<AudioSource>(); }

    test::TestApp app;
};

TEST_F(Feedback, EverySharedClipExists) {
    // Going over the clips as JSON members means that a clip added later is checked without a
    // change here.
    const Json clips = ToJsonValue(AudioController::AudioClips());
    for (const Json::Member& member : clips.Members()) {
        EXPECT_GT(AudioClip(member.value.AsText()).Length(), 0) << member.name;
    }
}

TEST_F(Feedback, SwitchesStartOnAndSurviveARestart) {
    EXPECT_TRUE(AudioController::IsAudioTypeActive(AudioType::Sound));
    EXPECT_TRUE(Haptic::IsActive());
    std::vector<bool> changes;
    Haptic::StateChanged.Add([&](bool state) { changes.push_back(state); });
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    Haptic::SetIsActive(false);
    EXPECT_THAT(changes, ElementsAre(false));

    app.Restart();
    StartServices();
    // The volume of 0.5 comes back as it was set. At that volume the sound type no longer counts
    // as active, while music, whose volume was left alone, still does.
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.5f);
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Sound));
    EXPECT_TRUE(AudioController::IsAudioTypeActive(AudioType::Music));
    // A single preset and a pattern are both tried, as the switch has to hold back either kind.
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    EXPECT_TRUE(Motor().played.empty());
}

TEST_F(Feedback, ThePoolGrowsOnlyWhileAllItsSourcesPlay) {
    // Five sounds at once need five sources. The 1.1 s wait lets them end, so the second burst
    // must reuse them: five sources in all, but ten plays.
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < 5; ++i) AudioController::PlaySound(kSecondLong);
        app.Wait(1.1);
    }
    EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 5u);
    EXPECT_EQ(Speaker().TimesPlayed("purchase"), 10);
}

TEST_F(Feedback, AVolumeChangeRescalesWhatPlaysOnThatChannel) {
    AudioController::PlaySound(kSecondLong, 0.8f);
    AudioController::PlaySound(kSecondLong, Vec3(15, 0, 0));
    AudioController::GetAudioSource().Play(kSecondLong, 1, AudioType::Music);
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    app.Step();
    // The first gain is 0.8 * 0.5 = 0.4. The sound placed at x = 15 is down to half by its
    // distance, which gives 0.5 * 0.5 = 0.25. The last voice plays on the music channel and keeps
    // its 1.
    EXPECT_THAT(Gains(), ElementsAre(FloatEq(0.4f), FloatEq(0.25f), 1));
}

TEST_F(Feedback, MissingClipsAreLogged) {
    AudioController::PlaySound({});
    // A module built by hand has no clips, unlike the one that the fixture reads from the
    // settings.
    AudioInitModule().CreateComponent();
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[AudioController]: Audio clip is null",
                                              StartsWith("[AudioController]: Audio Clips is NULL!")));
}

TEST_F(Feedback, OneMusicPlaysAtATimeAndFollowsItsChannel) {
    const auto newMusic = [](float volume) {
        const Ref<MusicSource> music = MusicSource::AddTo(SceneObject::Create("Music"), AudioClip("music"));
        music->GetComponent<AudioSource>()->SetVolume(volume);
        music->Init();
        return music;
    };
    const Ref<MusicSource> first = newMusic(1);
    const Ref<MusicSource> second = newMusic(0.5f);
    first->Activate();
    // Activating the music that already plays must not start it again; the count of two voices
    // below would become three.
    first->Activate();
    second->Activate();
    app.Wait(0.5);
    ASSERT_EQ(Speaker().Voices().size(), 2u);
    EXPECT_TRUE(Speaker().Voices()[0].stopped);
    // Compares the settings as a whole, so pitch, pan and the rest must have stayed at their
    // defaults.
    EXPECT_EQ(Speaker().Voices()[1].settings, (platform::VoiceSettings{.gain = 0.5f, .loop = true}));

    AudioController::SetVolume(AudioType::Music, 0.5f);
    app.Step();
    // The music's own volume and that of its channel multiply: 0.5 * 0.5 = 0.25. Index 1 is the
    // second music, as the stopped first one is still listed.
    EXPECT_EQ(Gains()[1], 0.25f);

    bool faded = false;
    second->Fade(0, 0.3f, 0, [&] { faded = true; });
    app.Wait(0.4);
    EXPECT_TRUE(faded);
    EXPECT_EQ(Gains()[1], 0);
}

TEST_F(Feedback, AHandlerDropsHastyPlaysAndClimbsInPitch) {
    AudioClipHandler handler(AudioType::Sound, 1, 0.1f, {0.8f, 1.2f}, 2, 1);
    // The calls fall at 0, 0.05, 0.1, 0.2, 0.3 and 0.6 s. The one at 0.05 comes sooner than 0.1 s
    // after the last play and is dropped. The others climb from 0.8 by (1.2 - 0.8) / 2 = 0.2 a
    // play and stay at 1.2 once there.
    for (const double pause : {0.0, 0.05, 0.05, 0.1, 0.1, 0.3}) {
        app.Frame(pause);
        handler.Play(kSecondLong);
    }
    app.Wait(1.1);
    // After 1.1 s without a play the climb begins again at 0.8.
    handler.Play(kSecondLong);
    // With the scale at 0 the handler's clock stands still, so even after the wait the last call
    // counts as too soon and adds no pitch to the list.
    Time::SetScale(0);
    app.Wait(1);
    handler.Play(kSecondLong);
    EXPECT_THAT(Heard(&platform::VoiceSettings::pitch),
                testing::Pointwise(FloatEq(), std::vector{0.8f, 1.f, 1.2f, 1.2f, 1.2f, 0.8f}));
}

TEST_F(Feedback, AHandlerDrivesItsOwnSourceOnItsOwnChannel) {
    AudioClipHandler handler(AudioType::Music, 1, 0, NewSource());
    handler.Play(kSecondLong);
    handler.DoVolume(0.5f, 0.1f);
    app.Wait(0.2);
    AudioController::SetVolume(AudioType::Music, 0.5f);
    // Silencing the other channel shows that the handler really follows music: the result is 0.5
    // from DoVolume times 0.5 from the channel.
    AudioController::SetVolume(AudioType::Sound, 0);
    app.Step();
    EXPECT_THAT(Gains(), ElementsAre(0.25f));
    handler.StopPlaying();
    EXPECT_TRUE(Speaker().Voices()[0].stopped);
}

TEST_F(Feedback, ACaseReportsItsEndUnlessStopped) {
    int ended = 0;
    AudioCase played(kSecondLong, *NewSource(), AudioType::Sound, [&] { ++ended; });
    // Adding 10 instead of 1 lets the final count tell which callback ran.
    AudioCase stopped(kSecondLong, *NewSource(), AudioType::Sound, [&] { ended += 10; });
    played.Play();
    played.FadeOut(0, 0.2f, true);
    stopped.Stop();
    // By now the fade has stopped the source, yet the end is not reported: that waits until the
    // clip's full length has passed, which the next wait completes.
    app.Wait(0.9);
    EXPECT_FALSE(played.Source()->IsPlaying());
    EXPECT_EQ(ended, 0);
    app.Wait(0.2);
    EXPECT_EQ(ended, 1);
}

TEST_F(Feedback, IntensitiesBecomeAmplitudes) {
    // Intensities outside 0 to 1 are brought back into range, so -1 acts as 0 and 7 as 1. The
    // lowest amplitude is 1 and not 0, since 0 would mean no vibration at all. The duration of
    // 0.14 s becomes 140 ms.
    for (const auto& [intensity, amplitude] : {std::pair{-1.f, 1}, {0, 1}, {0.5f, 128}, {1, 255}, {7, 255}}) {
        Haptic::Play(0.14f, intensity);
        EXPECT_EQ(Motor().played.back(), VibrationEffect::CreateOneShot(140, amplitude));
    }
    Haptic::Play(0, 1);
    Haptic::Play(-1, 1);
    Haptic::Play("unknown");
    // The five plays of the loop are all there is: a duration of zero or less and an unknown name
    // reach no motor.
    EXPECT_EQ(Motor().played.size(), 5u);
}

TEST_F(Feedback, PatternsPauseOnlyInTheirGapsAndKeepTheirFirstForm) {
    // The first part runs from 0 to 0.25 s and the second from 0.75 to 1 s, which leaves a pause
    // of 500 ms. The third starts at 1 s, just as the second ends, so no pause goes between them;
    // its intensity of 0 becomes amplitude 1, as 0 is what marks a pause.
    const HapticPattern pattern{"knock", {{1, 0, 0, 0.25f}, {0.5f, 0, 0.75f, 0.25f}, {0, 0, 1, 0.125f}}};
    Haptic::RegisterPattern(pattern);
    // The same name again, with one part of 9 s. It must not replace the first, or the motor would
    // show a single long timing.
    Haptic::RegisterPattern({"knock", {{1, 0, 0, 9}}});
    Haptic::Play("knock");
    EXPECT_THAT(Motor().played, ElementsAre(VibrationEffect{{250, 500, 250, 125}, {255, 0, 128, 1}}));
    EXPECT_THAT(WebGLHapticWrapper::ConvertToVibrationPattern(pattern), ElementsAre(250, 500, 250, 125));
}

TEST_F(Feedback, TheBackEndsWithoutAMotorOnlyLog) {
    const HapticPattern endless{"endless", {{1, 0, 0, std::numeric_limits<float>::infinity()}}};
    EditorHapticWrapper editor;
    IOSHapticWrapper ios;
    // Throws away what was logged during the start, so that the exact comparison below sees only
    // this test's lines.
    app.TakeLog();
    // Verbose logging is still off, so this call leaves no line.
    editor.Play("unheard");
    Haptic::SetVerboseLogging(true);
    editor.Play(0.25f, 1);
    ios.RegisterPattern({"knock", {{1, 0, 0, 0.25f}}});
    // A part without an end cannot be registered, and the failure is logged, not thrown; the
    // pattern before it is accepted without a line.
    ios.RegisterPattern(endless);
    EXPECT_THAT(app.TakeLog(), ElementsAre("[Haptic]: Play method invoked (Duration: 0.25; Intensity: 1)!",
                                           "[Haptic]: Failed to register pattern with ID: endless!"));
}

TEST_F(Feedback, AnOldSystemGetsNoAmplitudesAndAFailingOneIsLogged) {
    // Android has had vibration amplitudes since API level 26. Init is called again because the
    // fixture already ran it at the motor's usual level.
    Motor().apiLevel = 25;
    Haptic::Init();
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    EXPECT_THAT(Motor().played, ElementsAre(VibrationEffect{{140}, {}}, VibrationEffect{{300}, {}}));

    Motor().failing = true;
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    // The failure stays inside Play and shows up as two log entries, the message and then the
    // exception.
    EXPECT_THAT(app.TakeErrors(), ElementsAre("[Haptic]: Failed to play haptic!", StartsWith("Exception")));
}

TEST_F(Feedback, TheTestControllerPlaysEachPreset) {
    const auto controller = SceneObject::Create("Test").AddComponent<HapticTestController>();
    controller->PlayLight();
    controller->PlayMedium();
    controller->PlayHard();
    controller->Play();
    // Out of 255 the three strengths are 0.4, 0.6 and 0.8, each for 140 ms, while Play gives 300
    // ms at full strength.
    EXPECT_THAT(Motor().played, ElementsAre(VibrationEffect{{140}, {102}}, VibrationEffect{{140}, {153}},
                                            VibrationEffect{{140}, {204}}, VibrationEffect{{300}, {255}}));
}

TEST_F(Feedback, AHapticHandlerGrowsStrongerOnQuickRepeats) {
    HapticHandler handler;
    handler.advancedSettings = true;
    handler.dynamicIntensity = true;
    handler.minDelay = 0.1f;
    handler.intensityRange = {0.f, 1.f};
    handler.intensitySteps = 2;
    // The second call comes only 0.05 s after the first and is dropped. The next two each climb by
    // half of the range, from 1 to 128 to 255, and the pause of 1.5 s brings the last one back to
    // the bottom.
    for (const double pause : {0.0, 0.05, 0.1, 0.2, 1.5}) {
        app.Wait(pause);
        handler.Play();
    }
    std::vector<int> amplitudes;
    for (const VibrationEffect& effect : Motor().played) amplitudes.push_back(effect.amplitudes.at(0));
    EXPECT_THAT(amplitudes, ElementsAre(1, 128, 255, 1));
}

}  // namespace
}  // namespace Varnholt::Framework::Core
