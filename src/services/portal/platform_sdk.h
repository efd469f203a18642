// What a web-game portal offers the game that it hosts, and the adapter for running without one.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt::Framework {

enum class PlatformType { Mock, Poki, Playgama };

class IPlatformSDK {
public:
    virtual ~IPlatformSDK() = default;

    virtual Event<>& OnAdComplete() = 0;
    virtual void Initialize() = 0;

    virtual void GameLoadingStart() = 0;
    virtual void GameLoadingFinished() = 0;
    virtual void GameplayStart() = 0;
    virtual void GameplayStop() = 0;

    // The callbacks may be empty.
    virtual void ShowInterstitial(std::string_view placement, Action onComplete) = 0;
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool)> onComplete) = 0;
    virtual void ShowBanner(std::string_view placement) = 0;
    virtual void HideBanner(std::string_view placement) = 0;

    virtual std::string GetLanguage() = 0;
    virtual bool IsAdBlocked() = 0;
};

// Logs each call, and answers every advertisement with success at once.
class MockPlatformAdapter final : public IPlatformSDK {
public:
    Event<>& OnAdComplete() override { return adComplete; }
    void Initialize() override;

    void GameLoadingStart() override;
    void GameLoadingFinished() override;
    void GameplayStart() override;
    void GameplayStop() override;

    void ShowInterstitial(std::string_view placement, Action onComplete) override;
    void ShowRewarded(std::string_view placement, std::function<void(bool)> onComplete) override;
    void ShowBanner(std::string_view placement) override;
    void HideBanner(std::string_view placement) override;

    std::string GetLanguage() override;
    bool IsAdBlocked() override;

private:
    Event<> adComplete;  // never raised
};

}  // namespace Varnholt::Framework
