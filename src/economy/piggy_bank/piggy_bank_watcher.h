// Stands in for the piggy bank's panel away from the menu. A player may go from level to level for days, through
// several offers, and a slow payment may be confirmed when the next level has begun. It lives for the whole run, so
// it is also the one that quotes the bank's coins to the purchase facade and pays them out, wherever the player is.
#pragma once

#include "economy/piggy_bank/piggy_bank_offer.h"
#include "payments/purchases/product_key_type.h"

namespace Varnholt::Framework {

class PiggyBankWatcher final : public Component, public PiggyBankOffer {
public:
    Event<bool> OnChecked;  // at each win, and when asked: whether the bank is on offer

    void Check();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnGranted(std::optional<int> quoted) const;
    bool IsOnOffer() const;
};

}  // namespace Varnholt::Framework
