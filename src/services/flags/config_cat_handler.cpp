/*
 * Holds one feature-flag client for the whole program and answers boolean reads through it.
 * Initialize creates the client, ConfigCatClient hands out a pointer to it, and LoadConfigAsync
 * looks at that pointer to decide whether to ask the service or answer at once. The adapter turns
 * the client's log lines into engine log lines. Dispose drops the client, so pointers taken
 * earlier must not be kept past it.
 */
#include "services/flags/config_cat_handler.h"

#include "engine/app/device.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework {
namespace {

using platform::FlagClient;
using platform::FlagLogLevel;

Static<std::optional<FlagClient>> configCatClient;

}  // namespace

void ConfigCatHandler::ConfigCatToEngineLogAdapter::SetLogLevel(FlagLogLevel) {
    throw std::logic_error("Changing the log level is not supported");
}

void ConfigCatHandler::ConfigCatToEngineLogAdapter::Log(FlagLogLevel level, int eventId, std::string_view message,
                                                        const std::exception* exception) {
    std::string text = fmt::format("ConfigCat ConfigCat[{}] {}", eventId, message);
    if (exception) text.append("\n").append(exception->what());
    switch (level) {
        case FlagLogLevel::Error: return engine::Log::Error(text);
        case FlagLogLevel::Warning: return engine::Log::Warning(text);
        case FlagLogLevel::Info:
        case FlagLogLevel::Debug: return engine::Log::Info(text);
        case FlagLogLevel::Off: return;
    }
}

void ConfigCatHandler::Initialize(const std::string& apiKey) {
    if (ConfigCatClient() || apiKey.empty()) return;
    FlagClient::Options options{.key = apiKey,
                                .logger = std::make_shared<ConfigCatToEngineLogAdapter>(FlagLogLevel::Warning)};
    Settings::ReadInto("network.flagServiceUrl", options.serviceUrl);
    try {
        // If the constructor throws, the optional stays empty, so ConfigCatClient keeps returning
        // null and a later Initialize can try again.
        configCatClient->emplace(*Device().http, *Device().clock, std::move(options));
    } catch (const std::invalid_argument& error) {
        Log::Warning("ConfigCatHandler has no client: {}.", error.what());
    }
}

void ConfigCatHandler::Dispose() {
    configCatClient.Reset();
}

FlagClient* ConfigCatHandler::ConfigCatClient() {
    return configCatClient->has_value() ? &configCatClient->value() : nullptr;
}

Task<bool> ConfigCatHandler::LoadConfigAsync(std::function<void(bool)> callback, const std::string& eventName) {
    const Task<bool> read;
    // Guarded, so that a failing callback cannot cost the other reads of one download their answers.
    const auto answer = [read, callback = std::move(callback)](bool value) {
        // The task is completed before the callback runs, so whoever awaits it has the value even
        // if the callback throws.
        read.Complete(value);
        if (callback) Guarded([&] { callback(value); });
    };

    // Tested before the name, so without a client even an empty name answers false. This branch
    // and the next call back before the function returns.
    if (!ConfigCatClient()) {
        Log::Error("ConfigCatHandler not initialized. Call Initialize() first.");
        answer(false);
    } else if (eventName.empty()) {
        answer(true);
    } else {
        ConfigCatClient()->GetValueAsync(eventName, false, answer);
    }
    return read;
}

}  // namespace Varnholt::Framework
