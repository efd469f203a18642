// The freeze: holds the level's countdown for a while.
#pragma once

#include "game/powerups/pu_behavior.h"

namespace Varnholt {

class PUFreezeAnimationBehavior;
class PUFreezeTimerSettings;
class TimerVisualiser;

class PUFreezeTimerBehavior final : public PUBehavior {
public:
    static constexpr const char* TIMER_UNIQUE_NAME = "freezeTime";

    Ref<PUFreezeAnimationBehavior> freezeAnimation;
    bool isOnBar = true;  // off in a game without a countdown, where it would be paid for and stop nothing

    void Init() override;
    bool Activate() override;
    void OnLevelLoaded() override { ShowFreezeLeft(0); }
    void OnLevelEnded() override { ShowFreezeLeft(0); }
    bool IsActive() const override { return isOnBar; }
    void OnTimerTick() override;
    void ResetBehavior() override;
    std::shared_ptr<PUTimer> GetTimer() const override { return timer; }

private:
    void Thaw();
    void ShowFreezeLeft(float fraction);

    std::shared_ptr<PUTimer> timer;
    const PUFreezeTimerSettings* timerSettings = nullptr;
    Ref<TimerVisualiser> timerVisualiser;
};

}  // namespace Varnholt
