/*
 * Puts itself in front of the log's sink, passes lines on and keeps copies. OnLogLine may run on
 * any thread, so it stores the line under the mutex and raises isChanged; OnUpdate then writes the
 * label.
 */
#include "core/views/log_view.h"

#include "engine/ui/label.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr std::size_t kLinesKept = 12;

}  // namespace

void LogView::OnCreate() {
    // An empty sink goes in first, so that formerSink is set before any line can reach OnLogLine.
    formerSink = Log::SetSink({});
    Log::SetSink([this](LogLevel level, std::string_view text) { OnLogLine(level, text); });
}

void LogView::OnUpdate() {
    std::string text;
    {
        const std::lock_guard lock(mutex);
        // Clears the flag under the lock; a line that arrives afterwards raises it again for the
        // next update.
        if (!std::exchange(isChanged, false)) return;
        for (const std::string& line : lines) text += line + '\n';
    }
    GetComponent<Label>()->SetText(text);
}

void LogView::OnDestroy() {
    Log::SetSink(formerSink);
}

void LogView::OnLogLine(LogLevel level, std::string_view text) {
    // Passed on before the lock is taken, so the mutex isn't held while the other sink runs.
    if (formerSink) {
        formerSink(level, text);
    } else {
        Log::WriteToStandardError(level, text);
    }
    const std::lock_guard lock(mutex);
    lines.emplace_front(text);
    if (lines.size() > kLinesKept) lines.pop_back();
    isChanged = true;
}

}  // namespace Varnholt::Framework::Core
