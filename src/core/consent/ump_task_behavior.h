// The task that shows the ad network's consent form when its service requires one.
#pragma once

#include "core/consent/sdk_behavior.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework::Core {

// Holds the settings that the nested task reads through its Ref when it is activated, not when
// Init creates it, so changes made in between still count.
class UMPTaskBehavior final : public SDKTaskBehavior {
public:
    // The order matters: the request passes the value on as an int, so Disabled is 0, EEA 1 and
    // NotEEA 2.
    enum class DebugGeography { Disabled, EEA, NotEEA };
    BOOST_DESCRIBE_NESTED_ENUM(DebugGeography, Disabled, EEA, NotEEA)

    bool IsUMPEnabled() const { return isUMPEnabled; }
    bool UMPTagForUnderAgeOfConsent() const { return umpTagForUnderAgeOfConsent; }
    bool UMPDebugMode() const { return umpDebugMode; }
    DebugGeography UMPDebugGeography() const { return umpDebugGeography; }
    const std::vector<std::string>& TestDevices() const { return testDevices; }

    void Init(SDKInitializer& initializer) override;

private:
    class UMPLoadingTask;

    bool isUMPEnabled = true;
    bool umpTagForUnderAgeOfConsent = false;
    // While this is off, the request is left empty and the geography and test devices have no
    // effect.
    bool umpDebugMode = false;
    DebugGeography umpDebugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDevices;  // hashed ids

    BOOST_DESCRIBE_CLASS(UMPTaskBehavior, (), (), (),
                         (isUMPEnabled, umpTagForUnderAgeOfConsent, umpDebugMode, umpDebugGeography, testDevices))
};

}  // namespace Varnholt::Framework::Core
