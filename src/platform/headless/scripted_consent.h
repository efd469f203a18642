// A consent service that requires its form, which stays open until a test closes it.
#pragma once

#include <utility>

#include "platform/consent.h"

namespace platform {

class ScriptedConsent final : public Consent {
public:
    bool CanRequestAds() const override { return allowsAds; }
    void Update(const ConsentRequest& request, Callback done) override {
        requests.push_back(request);
        done(updateError);
    }
    void LoadAndShowConsentFormIfRequired(Callback done) override { formClosed = std::move(done); }

    bool IsFormOpen() const { return formClosed != nullptr; }
    void CloseForm(bool allow, const std::optional<std::string>& error = std::nullopt) {
        allowsAds = allow;
        std::exchange(formClosed, nullptr)(error);
    }

    bool allowsAds = false;
    std::optional<std::string> updateError;
    std::vector<ConsentRequest> requests;

private:
    Callback formClosed;
};

}  // namespace platform
