#include "economy/piggy_bank/piggy_bank_offer.h"

#include "core/events/game_controller_events.h"
#include "core/timers/utc_time_service.h"
#include "game/flow/current_level.h"
#include "services/flags/config_cat_handler.h"

namespace Varnholt::Framework {

DateTime PiggyBankOffer::Now() const {
    if (!useUtc) return DateTime::Now();
    return UseOnline ? UtcTimeService::Instance()->CurrentUtc : DateTime::UtcNow();
}

void PiggyBankOffer::AskIfEnabled(const Component& owner, std::function<void(bool)> onAnswer) const {
    if (!IsConfigCatEnable) return onAnswer(true);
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
    const Stage stages[] = {
        {record.startDateTime, PiggyAsset.OfferPeriod(), PiggyTimerType::Offer},
        {record.lastPurchaseUtc, PiggyAsset.PurchaseCooldown(), PiggyTimerType::CooldownAfterPurchase},
        {record.lastOfferEndUtc, PiggyAsset.OfferCooldown(), PiggyTimerType::CooldownAfterOffer},
    };

    const DateTime now = Now();
    for (const Stage& stage : stages) {
        const std::optional<DateTime> start = DateTime::ParseUtc(stage.start);
        if (!start) continue;
        const TimeSpan remaining = *start + stage.length - now.ToUniversalTime();
        if (remaining > TimeSpan::Zero()) return {stage.type, remaining};

        stage.start.clear();
        if (stage.type == PiggyTimerType::Offer) record.lastOfferEndUtc = now.ToString("o");
        PiggyBankPersistence::Save(record);
    }
    record.startDateTime = now.ToString("o");
    PiggyBankPersistence::Save(record);
    return {PiggyTimerType::Offer, PiggyAsset.OfferPeriod()};
}

void PiggyBankWatcher::OnCreate() {
    GameControllerEvents::OnLevelWin.AddListener(this, &PiggyBankWatcher::OnLevelWin);
}

void PiggyBankWatcher::OnLevelWin() {
    AskIfEnabled(*this, [this](bool isEnabled) { OnChecked(isEnabled && IsOnOffer()); });
}

bool PiggyBankWatcher::IsOnOffer() const {
    // The player is on the next level already.
    const int wonLevel = GetCurrentLevelAbstract::Instance()->GetLevel() - 1;
    if (wonLevel < PiggyAsset.RequiredLevel.ShowAfterLevel) return false;
    PiggyBankSaveData record = PiggyBankPersistence::Load();
    return !IsSoldOut(record) && Advance(record).type == PiggyTimerType::Offer;
}

}  // namespace Varnholt::Framework
