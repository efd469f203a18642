// Components that write a remaining time into texts.
#pragma once

#include "engine/scene/component.h"
#include "engine/serial/date_time.h"
#include "varnholt.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework::Core {

using TimerTexts = std::vector<Ref<Label>>;

// One running countdown of the PersistentTimerManager. It destroys its object when it ends.
class TimerHandle final : public Component {
public:
    // "hh:mm:ss", with the days in front from one day on.
    static std::string Format(TimeSpan t);

    // Ticks at once, and then every second of game time.
    void Initialize(DateTime endTimeUtc, std::string key, bool persistent, TimerTexts targetTexts,
                    Action onStartCallback, Action onCompleteCallback);
    void Tick();
    void UpdateText(std::string_view value);
    void Finish();

private:
    DateTime endUtc;
    std::string persistentKey;
    bool usePersistence = false;
    TimerTexts texts;
    Action onComplete;
};

// The base of a view that runs a timer of its own.
class BaseTimerHandle : public Component {
public:
    TimerTexts timerTexts;

    // "dd:hh:mm:ss".
    static std::string FormatSpan(TimeSpan span);

    virtual void StartTimer(bool isStartTimer) = 0;
    void UpdateTime(std::string_view text);
};

}  // namespace Varnholt::Framework::Core
