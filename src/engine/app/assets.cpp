/*
 * Turns asset names into paths on the platform's file system, and reads, tests and lists files
 * through them. Each of these goes through Path, which looks up the first folder of a name among
 * the redirections, so a redirect holds for all of them alike.
 */
#include "engine/app/assets.h"

#include <map>

#include "engine/base/statics.h"
#include "platform/files.h"

namespace engine {
namespace {

Static<std::map<std::string, std::string, std::less<>>> redirections;

// Beside the folder of the programs.
const std::string& Root() {
    static const std::string root = [] {
        const std::string programs = platform::ProgramFolder();
        // Programs in "/opt/game/bin" give the root "/opt/game/assets".
        return programs.substr(0, programs.rfind('/')) + "/assets";
    }();
    return root;
}

}  // namespace

std::string Assets::Path(std::string_view name) {
    // "art/coin.svg" gives "art"; a name without a slash is taken whole.
    const std::string_view top = name.substr(0, name.find('/'));
    const auto redirected = redirections->find(top);
    if (redirected == redirections->end()) return Root() + "/" + std::string(name);
    // The rest keeps its slash: with "art" sent to "/tmp/new", "art/coin.svg" becomes
    // "/tmp/new/coin.svg".
    return redirected->second + std::string(name.substr(top.size()));
}

bool Assets::Exists(std::string_view name) {
    return platform::PathExists(Path(name));
}

std::string Assets::Read(std::string_view name) {
    std::optional<std::string> bytes = platform::ReadFile(Path(name));
    if (!bytes) throw platform::FileError("the asset " + Path(name) + " is missing");
    return std::move(*bytes);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names = platform::ListFiles(Path(folder), ending);
    // All before the last slash gives way to the folder as the caller wrote it, so the results can
    // be passed to Read again.
    for (std::string& name : names) name.replace(0, name.rfind('/'), folder);
    return names;
}

void Assets::Redirect(std::string name, std::string folder) {
    (*redirections)[std::move(name)] = std::move(folder);
}

}  // namespace engine
