// The cycle in which the piggy bank is offered: an offer, then a cooldown after its end or after a purchase, then a
// new offer. The menu's panel runs it, and between two visits to the menu so does the watcher.
#pragma once

#include <optional>

#include "economy/piggy_bank/piggy_bank_config.h"
#include "economy/piggy_bank/piggy_bank_persistence.h"
#include "engine/serial/date_time.h"

namespace Varnholt::Framework {

class PiggyBankOffer {
public:
    enum class PiggyTimerType { Offer = 0, CooldownAfterOffer = 1, CooldownAfterPurchase = 2 };

    struct Period {
        PiggyTimerType type;
        TimeSpan remaining;
    };

    bool useUtc = true;
    bool UseOnline = true;  // UTC comes from the network clock
    PiggyBankConfig PiggyAsset;
    Sprite CoinSprite;               // of the payout in the claim popup
    bool IsConfigCatEnable = false;  // a feature flag decides whether there is a bank
    std::string ConfigCatEvent;      // that flag's key

    DateTime Now() const;

protected:
    // Answers at once, or in a later frame if the owner is still there.
    void AskIfEnabled(const Component& owner, std::function<void(bool)> onAnswer) const;
    // Ends the periods that have run out, writing each change, and returns the one that runs now.
    Period Advance(PiggyBankSaveData& record) const;
    // Grants the coins that the order was quoted, or where it has no quote what the bank holds; takes them out of the
    // bank and starts the cooldown.
    void PayOut(std::optional<int> quoted) const;
    bool IsSoldOut(const PiggyBankSaveData& record) const {
        return PiggyAsset.showOnlyOnce && record.purchasesCount > 0;
    }
};
BOOST_DESCRIBE_STRUCT(PiggyBankOffer, (),
                      (useUtc, UseOnline, PiggyAsset, CoinSprite, IsConfigCatEnable, ConfigCatEvent))

}  // namespace Varnholt::Framework
