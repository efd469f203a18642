// Reading and checking level files.
#include "game/level/level_file.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/assets.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "platform/files.h"

namespace Varnholt {
namespace {

constexpr std::string_view Extension = ".json";

void CheckPath(const LevelData& level, std::size_t index) {
    const ArrowPath& path = level.arrowPaths[index];
    for (const GridCell& cell : path.body) {
        // This check comes first and the sides are at most 100, so the coordinates subtracted
        // below are from 0 to 99 and cannot overflow.
        if (level.Contains(cell)) continue;
        throw std::runtime_error(fmt::format("arrowPaths[{}] has the cell ({}, {}), which is off the {} x {} grid",
                                             index, cell.x, cell.y, level.width, level.height));
    }
    // IsArrow guards the access to the second cell. Paths of one cell or none pass, since the
    // board ignores them.
    if (path.IsArrow() && path.body[0] == path.body[1]) {
        throw std::runtime_error(
            fmt::format("arrowPaths[{}] has no direction: its first two cells are the same", index));
    }
    // The movement rule sees only the cells, so a gap in a body would let other arrows pass through it.
    for (std::size_t step = 1; step < path.body.size(); ++step) {
        const GridCell from = path.body[step - 1];
        const GridCell to = path.body[step];
        // The larger of the two differences decides, so diagonal steps are allowed: (2, 3) to (3,
        // 4) gives 1 and passes, (2, 3) to (4, 3) gives 2 and is refused. A repeated cell gives 0
        // and passes here.
        if (std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) <= 1) continue;
        throw std::runtime_error(fmt::format("arrowPaths[{}] steps from ({}, {}) to ({}, {}), which is not next to it",
                                             index, from.x, from.y, to.x, to.y));
    }
}

void CheckLevel(const LevelData& level) {
    const auto isSide = [](int cells) { return cells >= 1 && cells <= MaxLevelSide; };
    // The size has to be settled before the paths, which are checked against it.
    if (!isSide(level.width) || !isSide(level.height)) {
        throw std::runtime_error(fmt::format("the size is {} x {}, but each side must be from 1 to {}", level.width,
                                             level.height, MaxLevelSide));
    }
    // An enum variable can hold a number that none of its names has.
    if (level.Type != LevelType::Easy && level.Type != LevelType::Hard) {
        throw std::runtime_error(fmt::format("Type {} is no level type", EnumName(level.Type)));
    }
    for (std::size_t index = 0; index < level.arrowPaths.size(); ++index) CheckPath(level, index);
}

LevelData ReadLevel(const std::string& path) {
    // When the file gives no content, the parser gets empty text. Even a default level would be
    // refused then, because its sides are 0.
    LevelData level = ParseLevel(platform::ReadFile(path).value_or(""));
    // "levels/a_01.json" becomes "a_01.json" and then "a_01". Without a slash, rfind gives npos,
    // which wraps to 0 when 1 is added, so the whole path is kept. Cutting the end blindly relies
    // on ListLevelFiles asking for this extension only.
    level.name = path.substr(path.rfind('/') + 1);
    level.name.resize(level.name.size() - Extension.size());
    return level;
}

std::vector<std::string> ListLevelFiles(const std::string& folder) {
    try {
        return platform::ListFiles(folder, Extension);
    } catch (const platform::FileError& error) {
        // A folder that cannot be listed counts as an empty one, so ReadLevelFolder logs its own
        // error after this.
        Log::Error("[LevelDatabase] {}", error.what());
        return {};
    }
}

}  // namespace

LevelData ParseLevel(std::string_view text) {
    LevelData level = FromJson<LevelData>(text);
    CheckLevel(level);
    return level;
}

std::vector<LevelData> ReadLevelFolder(const std::string& folder) {
    std::vector<LevelData> levels;
    for (const std::string& path : ListLevelFiles(folder)) {
        // The try is inside the loop, so one bad file does not cost the rest. Later levels move
        // up, though: with the third of five files refused, the fourth gets index 2.
        try {
            levels.push_back(ReadLevel(path));
        } catch (const std::runtime_error& error) {
            Log::Error("[LevelDatabase] Refused {}: {}", path, error.what());
        }
    }
    if (levels.empty()) Log::Error("[LevelDatabase] The level database is empty: no levels in {}", folder);
    return levels;
}

std::vector<LevelData> ReadGameLevels() {
    return ReadLevelFolder(Assets::Path("levels"));
}

}  // namespace Varnholt
