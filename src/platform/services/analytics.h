// The two analytics services, as far as the game reports to them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/reply.h"

namespace platform {

struct AnalyticsParameter {
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

class FirebaseService {
public:
    static constexpr std::string_view kAvailable = "Available";

    virtual ~FirebaseService() = default;

    // Answers kAvailable, or the name of what is wrong.
    virtual Reply<std::string> CheckAndFixDependencies() = 0;
    // Every parameter has a value.
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
};

class GameAnalyticsService {
public:
    enum class Flow { Source, Sink };
    enum class AdAction { Clicked, Show, FailedShow, Loaded };
    enum class AdKind { RewardedVideo, Interstitial, Banner };
    enum class Progression { Start, Complete, Fail };

    virtual ~GameAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void NewResourceEvent(Flow flow, const std::string& currency, float amount, const std::string& itemType,
                                  const std::string& itemId) = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;
    virtual void NewAdEvent(AdAction action, AdKind kind, const std::string& network, const std::string& placement) = 0;
    // The fields stand alone: they are not merged with those of earlier events.
    virtual void NewProgressionEvent(Progression status, const std::string& progression,
                                     const AnalyticsParameters& customFields) = 0;
};

}  // namespace platform
