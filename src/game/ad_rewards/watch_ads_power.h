// Caps how often a feature's video reward is offered: a number of uses, then a wait of 24 hours or until the next
// calendar day. It switches its own object off as it starts.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/serial/date_time.h"
#include "game/ad_rewards/watch_ads_manager.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class WatchAdsPower final : public Component {
public:
    using ClaimReward = Event<>;

    ClaimReward ClaimRewardEvent;  // the page raises it after a video that was watched

    bool UseUtc = true;
    bool UseOnline = false;  // with UseUtc: ask the network clock
    std::string powerUpName = "ExtraTime";
    int maxUses = 2;        // of a new record
    Ref<Button> RewardBtn;  // that of this object, when it is not set
    bool showCooldownText = false;
    Ref<Label> cooldownText;
    bool showUsedCount = false;
    Ref<Label> usedCount;  // the uses left
    bool IsShowSceneObjectWhenMaxReach = false;

    DateTime Now() const;
    DateTime CooldownEndUtc() const;
    TimeSpan GetTimeUntilNextReset() const { return CooldownEndUtc() - Now(); }

    void CheckDailyReset();
    void StartTimer();
    void UpdateUI();
    void UpdateButtonState();
    void ResetData();
    void OnTimerCompleted() { ResetData(); }
    void OnAdsComplete();

private:
    void OnStart() override;
    void OnDestroy() override;

    // The record as it is now, registered on first use. Other instances reload the file, so none is kept.
    PowerUpData Data() const;
    int UsesLeft() const;
    bool ShowsCooldown() const { return showCooldownText && cooldownText; }
};

}  // namespace Varnholt
