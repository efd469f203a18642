// Reads boolean feature flags from the feature-flag service.
#pragma once

#include "core/async/task.h"
#include "platform/flag_client.h"

namespace Varnholt::Framework {

class ConfigCatHandler {
public:
    // Passes the client's log lines on to ours.
    class ConfigCatToEngineLogAdapter final : public platform::FlagLogger {
    public:
        explicit ConfigCatToEngineLogAdapter(platform::FlagLogLevel logLevel) : logLevel(logLevel) {}

        platform::FlagLogLevel LogLevel() const override { return logLevel; }
        // Always throws std::logic_error.
        void SetLogLevel(platform::FlagLogLevel level) override;
        void Log(platform::FlagLogLevel level, int eventId, std::string_view message,
                 const std::exception* exception) override;

    private:
        platform::FlagLogLevel logLevel;
    };

    // The first usable key wins. Without one the handler stays uninitialised and every read answers false.
    static void Initialize(const std::string& apiKey);
    static void Dispose();
    // Null while uninitialised.
    static platform::FlagClient* ConfigCatClient();

    // Calls back once, perhaps in a later frame, so a component should capture a Ref to itself. An empty name
    // answers true; a flag that cannot be read answers false.
    static Task<bool> LoadConfigAsync(std::function<void(bool)> callback, const std::string& eventName);
};

}  // namespace Varnholt::Framework
