// The economy's services over the shipped settings, and a screen with its counters and popups.
#pragma once

#include <gmock/gmock.h>

#include "economy/currency/currency_controller.h"
#include "economy/flow/reward_flow_controller.h"
#include "economy/lives/lives_system.h"
#include "scenes/economy/counters.h"
#include "services/analytics/analytics_events.h"
#include "support/test_app.h"

namespace Varnholt {

class EconomyApp : public test::TestApp {
public:
    // The services start again at every launch, with the remote configuration as it then is.
    explicit EconomyApp(std::string remoteConfig = {}, test::TestOptions options = {});

    // Saves, and starts again that much later.
    void ComeBackAfter(double seconds);
    // `addMore` adds to the canvas before the pages are initialised.
    void BuildScreen(bool withFlights = true, const std::function<void(SceneObject& canvas)>& addMore = {});

    // Throws when no such button can be reached.
    void TapButton(std::string_view name);
    static bool HasButton(std::string_view name);

    std::string remoteConfig;
    Ref<CurrencyUIPanelSimple> coinCounter;
    Ref<LivesIndicator> livesIndicator;
    Ref<RewardFlowController> flights;
    // The source and the coin delta of each currency record.
    std::vector<std::pair<std::string, int>> reported;

private:
    void StartServices();
};

inline int Coins() {
    return CurrencyController::Get(CurrencyType::Coins);
}

inline void SetCoins(int amount) {
    CurrencyController::Set(CurrencyType::Coins, amount);
}

}  // namespace Varnholt
