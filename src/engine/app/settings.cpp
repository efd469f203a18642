/*
 * Builds one tree of settings from layers: first the files of the settings folder in name order,
 * then the overrides, each merged over those before it. Sections are read from the merged tree.
 * The layers are also kept apart, so that a value that does not fit can be traced to the source
 * that set it.
 */
#include "engine/app/settings.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/assets.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "settings/";
constexpr std::string_view kEnding = ".json";

struct Layer {
    std::string source;
    Json tree;
};

struct State {
    std::vector<Layer> layers;
    Json merged = Json::Object();
};
Static<State> state;

Json Parse(const std::string& source, std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError& error) {
        throw SettingsError(source + ": " + error.what());
    }
}

void AddLayer(const std::string& source, Json tree) {
    if (!tree.IsObject()) throw SettingsError(source + ": expected an object of sections");
    // Merged before the tree is moved into the layers, which leaves it unusable here.
    state->merged.Merge(tree);
    state->layers.push_back({source, std::move(tree)});
}

// Takes one name per call: "ads.banner" looks up "ads", then "banner" within it. The result refers
// into the tree passed in.
const Json& Descend(const Json& tree, std::string_view path) {
    const std::size_t dot = path.find('.');
    return dot == std::string_view::npos ? tree[path] : Descend(tree[path.substr(0, dot)], path.substr(dot + 1));
}

// The last file that sets the field with which the message begins. Lists are replaced whole, so the way ends there.
std::string SourceOf(std::string_view message) {
    // A message that begins "ads.sizes[2]: " gives the path "ads.sizes".
    std::string_view path = message.substr(0, message.find_first_of(":["));
    while (true) {
        const auto sets = [path](const Layer& layer) { return !Descend(layer.tree, path).IsNull(); };
        // Searched from the back, because a later layer wins the merge.
        const auto layer = std::find_if(state->layers.rbegin(), state->layers.rend(), sets);
        if (layer != state->layers.rend()) return layer->source;
        if (path.find('.') == std::string_view::npos) return "settings";
        // No layer sets this field, so the one around it is tried: "ads.banner.size", then
        // "ads.banner", then "ads".
        path = path.substr(0, path.rfind('.'));
    }
}

}  // namespace

void Settings::Load(const std::vector<SettingsOverride>& overrides) {
    for (const std::string& name : Assets::List("settings", kEnding)) {
        // "settings/ads.json" has 17 characters; less 9 in front and 5 behind, "ads" is left.
        const std::string section = name.substr(kFolder.size(), name.size() - kFolder.size() - kEnding.size());
        const std::string path = Assets::Path(name);
        // Wrapped under its section name, a file gets the same shape as an override, which starts
        // at the root of the tree.
        AddLayer(path, Json::Object({{section, Parse(path, Assets::Read(name))}}));
    }
    for (const SettingsOverride& each : overrides) AddLayer(each.source, Parse(each.source, each.json));
}

const Json& Settings::Section(std::string_view section) {
    return Descend(state->merged, section);
}

void Settings::Visit(std::string_view section, const std::function<void(const JsonReader&)>& read) {
    if (Section(section).IsNull()) Log::Warning("There are no settings for \"{}\": using defaults", section);
    try {
        // The section's name goes along so that errors can give the full path of a field, which
        // SourceOf needs to search the layers.
        read(JsonReader(Section(section), JsonMode::Strict, section));
    } catch (const JsonError& error) {
        const std::string message = SourceOf(error.what()) + ": " + error.what();
        Application::Fail(message);
        throw SettingsError(message);
    }
}

}  // namespace engine
