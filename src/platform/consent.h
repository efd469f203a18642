// The ad network's user-messaging service, which asks for the player's privacy consent where the law requires it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ConsentDebugSettings {
    int geography = 0;                       // 0 the real one, 1 inside the EEA, 2 outside it
    std::vector<std::string> testDeviceIds;  // hashed
};

struct ConsentRequest {
    std::optional<ConsentDebugSettings> debugSettings;
};

class Consent {
public:
    // Runs once, on the main thread, with the error's message or with nothing.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    virtual bool CanRequestAds() const = 0;
    // Refreshes the consent state.
    virtual void Update(const ConsentRequest& request, Callback done) = 0;
    // Calls back when the form has closed or is not needed.
    virtual void LoadAndShowConsentFormIfRequired(Callback done) = 0;
};

// For a device whose advertisements involve no personal data, so that there is nothing to ask.
class ConsentNotRequired final : public Consent {
public:
    bool CanRequestAds() const override { return true; }
    void Update(const ConsentRequest&, Callback done) override { done(std::nullopt); }
    void LoadAndShowConsentFormIfRequired(Callback done) override { done(std::nullopt); }
};

}  // namespace platform
