// The facade for web-game portals. This build always stands alone, and the game doesn't call it.
#pragma once

#include "engine/scene/component.h"
#include "services/portal/platform_sdk.h"

namespace Varnholt::Framework {

class PlatformManager {
public:
    // Made on first use. From then on, all sound pauses while the game is in the background.
    static PlatformManager& Instance();
    PlatformManager();

    // Only the first call does anything.
    void Initialize();
    IPlatformSDK& ActiveSDK();

    static PlatformType CurrentPlatform() { return PlatformType::Mock; }
    static bool IsPokiActive() { return CurrentPlatform() == PlatformType::Poki; }
    static bool IsPlaygamaActive() { return CurrentPlatform() == PlatformType::Playgama; }

    bool IsAdPlaying() const { return isAdPlaying; }
    void SetIsAdPlaying(bool value) { isAdPlaying = value; }
    // Sound is not brought back while an advertisement plays.
    void MuteAudio(bool mute) const;

    void GameLoadingStart() { ActiveSDK().GameLoadingStart(); }
    void GameLoadingFinished() { ActiveSDK().GameLoadingFinished(); }
    void GameplayStart() { ActiveSDK().GameplayStart(); }
    void GameplayStop() { ActiveSDK().GameplayStop(); }

    void ShowInterstitial(std::string_view placement, Action onComplete = {});
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onComplete = {});
    void ShowBanner(std::string_view placement) { ActiveSDK().ShowBanner(placement); }
    void HideBanner(std::string_view placement, const Action& /*onComplete*/ = {}) {
        ActiveSDK().HideBanner(placement);
    }

    std::string GetLanguage() { return ActiveSDK().GetLanguage(); }
    bool IsAdBlocked() { return ActiveSDK().IsAdBlocked(); }

private:
    class PlatformLifecycleHelper;

    void ResumeAudioAfterAd();

    bool _isInitialized = false;
    std::unique_ptr<IPlatformSDK> _activeSDK;
    bool isAdPlaying = false;
};

// Marks an object as belonging to browser builds. It does nothing in this one.
class IsWebGlPlatform final : public Component {};

}  // namespace Varnholt::Framework
