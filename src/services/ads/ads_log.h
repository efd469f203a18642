// The advertising side's lines that are written only with verbose logging on.
#pragma once

#include "engine/base/log.h"
#include "services/monetization/monetization.h"

namespace Varnholt::Framework::Core::AdsLog {

// The pattern is checked against the argument types at compile time, but the text is built only
// when verbose logging is on. The arguments are still evaluated by the caller, so a costly one
// costs the same either way.
template <LogLevel level>
struct VerboseWriter {
    template <class... Args>
    void operator()(fmt::format_string<const Args&...> pattern, const Args&... args) const {
        if (Monetization::VerboseLogging()) Log::Write(level, fmt::vformat(pattern, fmt::make_format_args(args...)));
    }
};
inline constexpr VerboseWriter<LogLevel::Info> Info;
inline constexpr VerboseWriter<LogLevel::Warning> Warning;
inline constexpr VerboseWriter<LogLevel::Error> Error;

constexpr std::string_view TruthText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Varnholt::Framework::Core::AdsLog
