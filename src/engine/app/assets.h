// The files that ship with the game, named as below the assets folder: "art/coin.svg".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A missing file or folder throws platform::FileError, which names it.
class Assets {
public:
    static std::string Path(std::string_view name);
    static bool Exists(std::string_view name);
    static std::string Read(std::string_view name);
    // The names ("levels/001.json") of a folder's files with that ending, in name order.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending);

    // Until shutdown, takes the folder of that name from elsewhere.
    static void Redirect(std::string name, std::string folder);
};

}  // namespace engine
