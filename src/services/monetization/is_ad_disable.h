// Put on an object that makes sense only while forced advertisements are shown, such as an offer to remove them.
#pragma once

#include "engine/scene/component.h"
#include "services/ads/ads_manager.h"
#include "services/monetization/monetization.h"

namespace Varnholt::Framework::Core {

class IsAdDisable final : public Component {
    void OnStart() override { Object().SetActive(Monetization::IsActive() && AdsManager::IsForcedAdEnabled()); }
};

}  // namespace Varnholt::Framework::Core
