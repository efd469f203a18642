/*
 * Holds one portal adapter, and pauses or resumes all sound around focus changes and
 * advertisements. A helper component, kept across scene loads, passes focus and pause events to
 * MuteAudio. Calls for the portal go through ActiveSDK, which first makes sure that the adapter
 * exists.
 */
#include "services/portal/platform_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"

namespace Varnholt::Framework {
namespace {

Static<PlatformManager> _instance;

}  // namespace

class PlatformManager::PlatformLifecycleHelper final : public Component {
    void OnFocusChanged(bool hasFocus) override { Instance().MuteAudio(!hasFocus); }
    void OnPauseChanged(bool isPaused) override { Instance().MuteAudio(isPaused); }
};

PlatformManager& PlatformManager::Instance() {
    return *_instance;
}

PlatformManager::PlatformManager() {
    SceneObject& helper = SceneObject::Create("PlatformManagerLifecycleHelper");
    helper.KeepAcrossLoads();
    helper.AddComponent<PlatformLifecycleHelper>();
    Initialize();
}

void PlatformManager::Initialize() {
    // The exchange sets the flag and returns its old value, so the constructor's call creates the
    // adapter and the repeated calls from ActiveSDK end here.
    if (std::exchange(_isInitialized, true)) return;
    _activeSDK = std::make_unique<MockPlatformAdapter>();
    Log::Info("[PlatformManager] Standalone mode detected. Using Mock SDK.");
    _activeSDK->Initialize();
}

IPlatformSDK& PlatformManager::ActiveSDK() {
    Initialize();
    return *_activeSDK;
}

void PlatformManager::MuteAudio(bool mute) const {
    // Muting takes effect at once, unmuting only while isAdPlaying is false: focus that returns in
    // the middle of an advertisement leaves the sound paused.
    if (mute || !isAdPlaying) AudioListener::SetPaused(mute);
}

void PlatformManager::ShowInterstitial(std::string_view placement, Action onComplete) {
    ActiveSDK().ShowInterstitial(placement, std::move(onComplete));
    ResumeAudioAfterAd();
}

void PlatformManager::ShowRewarded(std::string_view placement, std::function<void(bool)> onComplete) {
    ActiveSDK().ShowRewarded(placement, std::move(onComplete));
    ResumeAudioAfterAd();
}

void PlatformManager::ResumeAudioAfterAd() {
    ActiveSDK().OnAdComplete().Add([this] { MuteAudio(false); });
}

}  // namespace Varnholt::Framework
