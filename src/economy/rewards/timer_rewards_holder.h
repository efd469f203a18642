// Gives a rewards set away every so many minutes, by the device's clock.
#pragma once

#include "core/save/simple_saves.h"
#include "economy/rewards/rewards_holder.h"
#include "engine/serial/date_time.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class TimerRewardsHolder final : public RewardsHolder {
public:
    static constexpr std::string_view DEFAULT_BUTTON_TEXT = "FREE";

    std::string saveID = "uniqueTimerSaveID";
    Ref<Button> button;
    Ref<Label> timerText;
    int timerDurationInMinutes = 0;

    bool IsAvailable() const { return TimeLeft() < TimeSpan::Zero(); }
    // 05:09, 1:05:09, 24:30:00.
    static std::string FormatTimer(TimeSpan span);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnButtonClicked();
    TimeSpan TimeLeft() const;
    void FitToText();

    Ref<SimpleLongSave> save;  // the last claim, in binary form
    DateTime timerStartTime;
};

}  // namespace Varnholt::Framework
