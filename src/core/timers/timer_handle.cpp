/*
 * Turns an end time into text once a second and completes when that time has come. Tick measures
 * the time left against the UTC clock anew, so late or missed ticks add no error, and it hands
 * over to Finish when nothing is left. BaseTimerHandle shares only the label writing and leaves
 * the ticking to its subclasses.
 */
#include "core/timers/timer_handle.h"

#include <fmt/core.h>

#include "core/utils/time_utils.h"
#include "engine/app/preferences.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float kTickSeconds = 1;

void WriteAll(const TimerTexts& texts, std::string_view value) {
    for (const Ref<Label>& text : texts) {
        if (text) text->SetText(value);
    }
}

}  // namespace

std::string TimerHandle::Format(TimeSpan t) {
    if (t.Days() >= 1) return TimeUtils::FormatSpan(t);
    // 3725 seconds give "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", t.Hours(), t.Minutes(), t.Seconds());
}

void TimerHandle::Initialize(DateTime endTimeUtc, std::string key, bool persistent, TimerTexts targetTexts,
                             Action onStartCallback, Action onCompleteCallback) {
    endUtc = endTimeUtc;
    persistentKey = std::move(key);
    usePersistence = persistent;
    texts = std::move(targetTexts);
    onComplete = std::move(onCompleteCallback);

    if (onStartCallback) onStartCallback();
    // Scheduled before the first Tick, so that a Finish within that tick can cancel it.
    CallRepeating(kTickSeconds, kTickSeconds, [this] { Tick(); });
    Tick();
}

void TimerHandle::Tick() {
    const TimeSpan left = endUtc - DateTime::UtcNow();
    if (left > TimeSpan::Zero()) {
        UpdateText(Format(left));
    } else {
        UpdateText("Ready");
        Finish();
    }
}

void TimerHandle::UpdateText(std::string_view value) {
    WriteAll(texts, value);
}

void TimerHandle::Finish() {
    CancelCalls();
    if (usePersistence && !persistentKey.empty()) Preferences::DeleteKey(persistentKey);
    Object().Destroy();
    // Runs last, when the stored key is already gone, so the callback can start the same timer
    // anew. Taking the action out of the member first means that it can run only once.
    if (const Action complete = std::exchange(onComplete, nullptr)) complete();
}

std::string BaseTimerHandle::FormatSpan(TimeSpan span) {
    return TimeUtils::FormatSpan(span);
}

void BaseTimerHandle::UpdateTime(std::string_view text) {
    WriteAll(timerTexts, text);
}

}  // namespace Varnholt::Framework::Core
