/*
 * Publishes the settings first, so that Monetization already answers from them when the purchase
 * and advertising managers start.
 */
#include "services/monetization/monetization_sdk_behavior.h"

#include "payments/purchases/iap_manager.h"
#include "services/ads/ads_manager.h"
#include "services/monetization/monetization.h"

namespace Varnholt::Framework::Core {

void MonetizationSDKBehavior::OnUserConsentReceived() {
    if (!settings) return;
    Monetization::Init(settings);
    IAPManager::Init(settings.get());
    AdsManager::Init(*settings);
}

}  // namespace Varnholt::Framework::Core
