/*
 * Passes each line to the current sink, or to standard error without one. The mutex stays locked
 * while the sink runs, so lines from several threads do not mix, and a sink that logged would lock
 * it twice. The on/off flag is read before the lock and is therefore atomic.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/base/statics.h"

namespace engine {
namespace {

std::mutex mutex;
Log::Sink currentSink;
std::atomic<bool> isEnabled = true;

struct Switch {
    // Destroying the switch turns logging back on, which undoes SetEnabled(false) at shutdown.
    ~Switch() { isEnabled = true; }
    void Set(bool value) { isEnabled = value; }
};
Static<Switch> logSwitch;

}  // namespace

void Log::SetEnabled(bool value) {
    logSwitch->Set(value);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!isEnabled) return;
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(level, text);
    } else {
        WriteToStandardError(level, text);
    }
}

void Log::CurrentException() {
    try {
        // Rethrows the exception being handled to learn its type; with none, this ends the
        // program.
        throw;
    } catch (const std::exception& exception) {
        Error("Exception: {}", exception.what());
    } catch (...) {
        Error("Exception of an unknown type");
    }
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log::WriteToStandardError(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace engine
