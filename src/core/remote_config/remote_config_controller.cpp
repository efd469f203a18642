#include "core/remote_config/remote_config_controller.h"

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

Static<RemoteConfigController::Sections> configData;

// For each opening brace that is closed, where. One pass up front keeps unbalanced input from costing a pass per key.
std::unordered_map<std::size_t, std::size_t> MatchBraces(std::string_view text) {
    std::unordered_map<std::size_t, std::size_t> closers;
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') open.push_back(at);
        if (text[at] == '}' && !open.empty()) {
            closers.emplace(open.back(), at);
            open.pop_back();
        }
    }
    return closers;
}

// Where the value begins if a colon follows the key's closing quote.
std::size_t ValueAfter(std::string_view text, std::size_t keyEnd) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t colon = text.find_first_not_of(kWhiteSpace, keyEnd + 1);
    if (colon == kNotFound || text[colon] != ':') return kNotFound;
    return text.find_first_not_of(kWhiteSpace, colon + 1);
}

}  // namespace

void RemoteConfigController::Init(std::string_view config) {
    if (config.empty()) {
        Log::Warning("[Remote Config] Remote config is empty or null.");
        return;
    }
    *configData = ParseJsonLikeString(config);
    Log::Info("[Remote Config] Remote config initialized successfully.");
}

void RemoteConfigController::UnloadStatic() {
    configData.Reset();
}

RemoteConfigController::Sections RemoteConfigController::ParseJsonLikeString(std::string_view input) {
    const auto closers = MatchBraces(input);
    Sections sections;
    for (std::size_t quote = input.find('"'); quote != kNotFound;) {
        const std::size_t keyEnd = input.find('"', quote + 1);
        if (keyEnd == kNotFound) break;

        const std::string key(input.substr(quote + 1, keyEnd - quote - 1));
        const auto object = closers.find(ValueAfter(input, keyEnd));
        if (key.empty() || object == closers.end()) {
            quote = keyEnd;
            continue;
        }
        const auto [begin, end] = *object;
        sections[key] = input.substr(begin, end - begin + 1);
        quote = input.find('"', end);
    }
    return sections;
}

const std::string* RemoteConfigController::FindSection(std::string_view key) {
    const auto found = configData->find(key);
    return found == configData->end() ? nullptr : &found->second;
}

void RemoteConfigController::LogUnreadable(std::string_view key) {
    Log::Error(
        "[Remote Config] Failed to parse config for key '{}'. Please check the format of the remote config data.", key);
}

}  // namespace Varnholt::Framework::Core
