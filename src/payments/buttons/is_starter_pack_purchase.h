// Marks the starter pack's offer as bought. Its object starts hidden.
#pragma once

#include "engine/app/preferences.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt {

class IsStarterPackPurchase final : public Component {
public:
    void OnStarterpackPurchase() {
        Preferences::SetInt("StarterPackPurchase", 1);
        Object().SetActive(false);
    }

private:
    void OnStart() override { Object().SetActive(false); }
};

}  // namespace Varnholt
