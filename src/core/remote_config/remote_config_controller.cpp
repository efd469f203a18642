/*
 * Cuts the configuration text into sections and keeps them in a static map from name to JSON text.
 * Init replaces the whole map, so no section of an earlier text lingers, and FindSection serves
 * the typed lookup of the header from it. ParseJsonLikeString makes the same cut without touching
 * the map.
 */
#include "core/remote_config/remote_config_controller.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

Static<RemoteConfigController::Sections> configData;

// Throws JsonError for a text that is not an object.
RemoteConfigController::Sections SectionsOf(std::string_view text) {
    const Json tree = Json::Parse(text);
    if (!tree.IsObject()) throw JsonError("the text is not an object");
    RemoteConfigController::Sections sections;
    for (const Json::Member& member : tree.Members()) {
        // Each section goes back to text and is parsed again when it is asked for. From {"a":
        // {"b": 1}, "c": 2} only "a" remains.
        if (!member.name.empty() && member.value.IsObject()) sections[member.name] = member.value.ToString();
    }
    return sections;
}

}  // namespace

void RemoteConfigController::Init(std::string_view config) {
    if (config.empty()) {
        Log::Warning("[Remote Config] Remote config is empty or null.");
        return;
    }
    try {
        *configData = SectionsOf(config);
    } catch (const JsonError& error) {
        Log::Error("[Remote Config] Remote config could not be read: {}", error.what());
        return;
    }
    Log::Info("[Remote Config] Remote config initialized successfully.");
}

void RemoteConfigController::UnloadStatic() {
    configData.Reset();
}

RemoteConfigController::Sections RemoteConfigController::ParseJsonLikeString(std::string_view input) {
    try {
        return SectionsOf(input);
    } catch (const JsonError&) {
        return {};
    }
}

const std::string* RemoteConfigController::FindSection(std::string_view key) {
    const auto found = configData->find(key);
    // The pointer leads into the map, so it must not be kept across Init or UnloadStatic.
    return found == configData->end() ? nullptr : &found->second;
}

void RemoteConfigController::LogUnreadable(std::string_view key) {
    Log::Error(
        "[Remote Config] Failed to parse config for key '{}'. Please check the format of the remote config data.", key);
}

}  // namespace Varnholt::Framework::Core
