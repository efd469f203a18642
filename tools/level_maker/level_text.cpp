// Writes the JSON of a level.
#include "level_text.h"

#include <fmt/format.h>

namespace level_maker {
namespace {

// Each arrow becomes one line of JSON, and the level's settings are set above the joined lines.
// Doubled braces in the format strings come out as single ones.
std::string ArrowText(const Varnholt::ArrowPath& path) {
    std::vector<std::string> cells;
    for (const Varnholt::GridCell& cell : path.body) cells.push_back(fmt::format("[{},{}]", cell.x, cell.y));
    return fmt::format(R"(  {{"color": [{}, {}, {}, {}], "colorId": {}, "body": [{}]}})", path.color.r, path.color.g,
                       path.color.b, path.color.a, path.colorId, fmt::join(cells, ","));
}

}  // namespace

std::string LevelText(const Varnholt::LevelData& level) {
    std::vector<std::string> arrows;
    for (const Varnholt::ArrowPath& path : level.arrowPaths) arrows.push_back(ArrowText(path));
    std::string text = fmt::format(
        R"({{"width": {}, "height": {}, "Duration": {}, "levelNumber": {}, "levelName": "{}", "Type": "{}", )"
        R"("UseInRandomizer": {},)",
        level.width, level.height, level.Duration, level.levelNumber, level.levelName, engine::EnumName(level.Type),
        level.UseInRandomizer);
    // A free level gets neither key. The trailing comma is needed because the arrows always
    // follow.
    if (level.isPaid) text += fmt::format("\n \"isPaid\": true, \"coinCost\": {},", level.coinCost);
    // The join puts commas only between arrows, so the last has none, as JSON demands, and a level
    // without arrows still gives a valid empty array.
    return text + fmt::format("\n \"arrowPaths\": [\n{}\n]}}\n", fmt::join(arrows, ",\n"));
}

}  // namespace level_maker
