// An advertising network. It is called on the main thread, and may call back on any.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen };
enum class BannerSize { Standard, MediumRectangle, IABBanner, Leaderboard };
enum class BannerEdge { Bottom, Top };
enum class AppState { Background, Foreground };

// Any of these may be empty.
struct AdEvents {
    std::function<void()> loaded;                                // banners only
    std::function<void(const std::string& error)> failedToLoad;  // likewise
    std::function<void()> opened;
    std::function<void(const std::string& error)> failedToOpen;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void(std::int64_t value, const std::string& currencyCode)> paid;
    std::function<void()> closed;
};

// The network keeps an advertisement until it is destroyed or used up, so one that is let go still reports.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual void Destroy() = 0;
};

class BannerAd : public Ad {
public:
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class FullScreenAd : public Ad {
public:
    // False once it has been shown.
    virtual bool CanShow() const = 0;
    virtual void Show(std::function<void()> rewardEarned = {}) = 0;
};

struct AdRequestConfiguration {
    std::optional<bool> isChildDirected;
    std::vector<std::string> testDeviceIds;
};

class AdNetwork {
public:
    // An advertisement, or why there is none.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    // Pauses the application under a full-screen advertisement, on systems that would let it run on.
    virtual void SetPauseOnBackground(bool pauses) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void(bool hasStatus)> done) = 0;
    virtual void WatchAppState(std::function<void(AppState)> changed) = 0;

    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerSize size, BannerEdge edge) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback done) = 0;
};

}  // namespace platform
