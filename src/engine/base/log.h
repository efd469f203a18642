// The log. Lines go to standard error unless a sink takes them. Safe to call from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // A text without arguments is written as it stands; with arguments it is a fmt pattern.
    template <LogLevel level>
    struct Writer {
        void operator()(std::string_view text) const { Write(level, text); }
        template <class First, class... Rest>
        void operator()(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
                        const Rest&... rest) const {
            Write(level, fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
        }
    };
    static constexpr Writer<LogLevel::Info> Info{};
    static constexpr Writer<LogLevel::Warning> Warning{};
    static constexpr Writer<LogLevel::Error> Error{};

    static void Write(LogLevel level, std::string_view text);
    // From a catch block: logs the exception as an error that begins with "Exception".
    static void CurrentException();

    // Off, every line is dropped until it is switched on again or the application shuts down. Main thread only.
    static void SetEnabled(bool value);

    // Returns the sink that was set before. An empty sink means standard error. A sink must not log.
    static Sink SetSink(Sink sink);
    static void WriteToStandardError(LogLevel level, std::string_view text);
};

// Runs a callback so that a fault in it is logged and goes no further.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace engine
