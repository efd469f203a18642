// Starts purchases and then advertising, once the player's consent has been dealt with.
#pragma once

#include "core/consent/sdk_behavior.h"

namespace Varnholt::Framework::Core {

class MonetizationSettings;

class MonetizationSDKBehavior final : public SDKBehavior {
public:
    std::shared_ptr<MonetizationSettings> settings;  // without them nothing starts

    void OnUserConsentReceived() override;
};

}  // namespace Varnholt::Framework::Core
