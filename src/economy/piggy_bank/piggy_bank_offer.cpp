/*
 * Works out which period of the piggy bank's cycle is running and pays out a purchase. The record
 * stores only the start of each period, as text; lengths come from the configuration, so changing
 * them also affects a period under way. Advance moves the record on, and PayOut resets it so that
 * the purchase cooldown comes next.
 */
#include "economy/piggy_bank/piggy_bank_offer.h"

#include <algorithm>
#include <limits>

#include "core/save/save_controller.h"
#include "core/timers/utc_time_service.h"
#include "economy/claim/reward_base_handle.h"
#include "services/flags/config_cat_handler.h"

namespace Varnholt::Framework {

DateTime PiggyBankOffer::Now() const {
    if (!useUtc) return DateTime::Now();
    return UseOnline ? UtcTimeService::Instance()->CurrentUtc : DateTime::UtcNow();
}

void PiggyBankOffer::AskIfEnabled(const Component& owner, std::function<void(bool)> onAnswer) const {
    if (!IsConfigCatEnable) return onAnswer(true);
    // Holds the owner's id rather than a reference, since the owner may be destroyed before the
    // flag is read.
    const auto onRead = [owner = owner.Id(), onAnswer](bool isEnabled) {
        if (owner.IsAlive()) onAnswer(isEnabled);
    };
    ConfigCatHandler::LoadConfigAsync(onRead, ConfigCatEvent);
}

PiggyBankOffer::Period PiggyBankOffer::Advance(PiggyBankSaveData& record) const {
    struct Stage {
        std::string& start;
        TimeSpan length;
        PiggyTimerType type;
    };
    // The order matters: an offer that ends writes lastOfferEndUtc, which the last stage reads in
    // the same pass through its reference. That cooldown therefore runs in full from now, even if
    // the offer ran out days ago.
    const Stage stages[] = {
        {record.startDateTime, PiggyAsset.OfferPeriod(), PiggyTimerType::Offer},
        {record.lastPurchaseUtc, PiggyAsset.PurchaseCooldown(), PiggyTimerType::CooldownAfterPurchase},
        {record.lastOfferEndUtc, PiggyAsset.OfferCooldown(), PiggyTimerType::CooldownAfterOffer},
    };

    const DateTime now = Now();
    for (const Stage& stage : stages) {
        const std::optional<DateTime> start = DateTime::ParseUtc(stage.start);
        // A start that is empty or does not parse means that this period is not running.
        if (!start) continue;
        const TimeSpan remaining = *start + stage.length - now.ToUniversalTime();
        if (remaining > TimeSpan::Zero()) return {stage.type, remaining};

        stage.start.clear();
        if (stage.type == PiggyTimerType::Offer) record.lastOfferEndUtc = now.ToString("o");
        PiggyBankPersistence::Save(record);
    }
    // Nothing is running any more, so a new offer begins now at full length.
    record.startDateTime = now.ToString("o");
    PiggyBankPersistence::Save(record);
    return {PiggyTimerType::Offer, PiggyAsset.OfferPeriod()};
}

// A grant by the store, and an order kept by a build that took no quotes, pay what the bank holds now.
void PiggyBankOffer::PayOut(std::optional<int> quoted) const {
    PiggyBankSaveData record = PiggyBankPersistence::Load();
    const int paid = quoted.value_or(record.coinsStored);
    RewardBaseHandle::Instance()->SetReward(RewardItem{RewardType::Coins, paid, CoinSprite}, false);

    // Coins added after the quote stay in the bank: quoted 5000 with 5100 stored leaves 100. A
    // quote above the stored amount leaves 0.
    record.coinsStored = std::max(0, record.coinsStored - paid);
    if (record.purchasesCount < std::numeric_limits<int>::max()) ++record.purchasesCount;
    record.lastPurchaseUtc = Now().ToString("o");
    // Advance looks at the offer first, so a start left here would hide the purchase cooldown.
    record.startDateTime.clear();
    record.lastOfferEndUtc.clear();
    // The save file carries the emptied bank with the coins: one write holds both.
    PiggyBankPersistence::Save(record);
    SaveController::Save(/*forceSave=*/true, /*useThreads=*/false);
}

}  // namespace Varnholt::Framework
