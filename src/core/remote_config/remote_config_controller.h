// The configuration text that arrives at start-up, cut into named sections that override the shipped settings.
#pragma once

#include <map>

#include "core/remote_config/remote_config_data.h"
#include "engine/serial/json.h"

namespace Varnholt::Framework::Core {

class RemoteConfigController {
public:
    using Sections = std::map<std::string, std::string, std::less<>>;

    // An empty text, or one that is not a JSON object, leaves the earlier sections as they are.
    static void Init(std::string_view config);
    static void UnloadStatic();

    // Empty when there is no such section or it cannot be read. Fields that it lacks keep their defaults.
    template <std::derived_from<RemoteConfigData> T>
    static std::optional<T> TryGetConfig(std::string_view key) {
        const std::string* section = FindSection(key);
        if (!section) return std::nullopt;
        try {
            return FromJson<T>(*section, JsonMode::Lenient);
        } catch (const JsonError&) {
            LogUnreadable(key);
            return std::nullopt;
        }
    }

    // Each member of the text's object whose value is an object, under its name; the last of a name wins. Empty when
    // the text is not a JSON object.
    static Sections ParseJsonLikeString(std::string_view input);

private:
    static const std::string* FindSection(std::string_view key);
    static void LogUnreadable(std::string_view key);
};

}  // namespace Varnholt::Framework::Core
