// A "rate us" button that writes to the support address in place of opening a store page. It hides as it starts.
#pragma once

#include "engine/scene/component.h"
#include "payments/deposit/deposit_info_ui.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class RateUs final : public Component {
public:
    std::string playStoreURL;
    std::string playStoreWebURL;

    static void OnRateUsButtonClick() { DepositInfoUI::SendServiceEmail(); }

private:
    void OnStart() override { Object().SetActive(false); }
};

}  // namespace Varnholt::Framework
