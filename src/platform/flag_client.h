// A client of the feature-flag service. It downloads the flags when one is first asked for and keeps them a minute.
// There is no user to target, so a flag's answer is its plain value. Main thread only.
#pragma once

#include <exception>
#include <memory>

#include "platform/clock.h"
#include "platform/http.h"

namespace platform {

enum class FlagLogLevel { Off, Error, Warning, Info, Debug };

class FlagLogger {
public:
    virtual ~FlagLogger() = default;

    // The most detailed level that the logger wants to be given.
    virtual FlagLogLevel LogLevel() const = 0;
    virtual void SetLogLevel(FlagLogLevel level) = 0;
    virtual void Log(FlagLogLevel level, int eventId, std::string_view message, const std::exception* exception) = 0;
};

class FlagClient {
public:
    static constexpr std::string_view kDefaultServiceUrl = "https://cdn-global.configcat.com";

    struct Options {
        std::string key;
        std::string serviceUrl{kDefaultServiceUrl};
        std::shared_ptr<FlagLogger> logger;
    };

    // Throws std::invalid_argument for a key that is empty or not of the service's form.
    FlagClient(Http& http, const Clock& clock, Options options);

    // Answers once, even if the client is gone by then: with the default when the service has no such flag or has
    // never been reached.
    void GetValueAsync(std::string flag, bool defaultValue, std::function<void(bool)> answer);

private:
    struct State;
    std::shared_ptr<State> state;  // shared with the download in flight
};

}  // namespace platform
