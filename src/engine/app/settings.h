// What a designer tunes. Each assets/settings/NAME.json is the section NAME of one tree, and --config is merged over
// it.
#pragma once

#include <functional>

#include "engine/serial/json.h"

namespace engine {

struct SettingsOverride;

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    // A section, or a member within one ("ads.banner"), as a described record; what is absent keeps its default.
    // A value that does not fit ends the application: SettingsError is thrown, naming the file and the field.
    template <class T>
    static T Read(std::string_view section) {
        T record{};
        ReadInto(section, record);
        return record;
    }

    // The same over an object that exists, such as a component.
    template <class T>
    static void ReadInto(std::string_view section, T& record) {
        Visit(section, [&record](const JsonReader& in) { in.Read(record); });
    }

    // Null when there is no such section.
    static const Json& Section(std::string_view section);

private:
    friend class Application;

    static void Load(const std::vector<SettingsOverride>& overrides);
    static void Visit(std::string_view section, const std::function<void(const JsonReader&)>& read);
};

}  // namespace engine
