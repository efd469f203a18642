// The level maker: writes the game's levels, and contact sheets to judge them by. The same seed gives the same files.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "contact_sheet.h"
#include "level_builder.h"
#include "level_text.h"

namespace {

namespace fs = std::filesystem;
using Varnholt::LevelData;

// The options are read first, then all levels are built in memory, and only then is anything
// written, so a level that cannot be built stops the run before a file is touched. Level files and
// sheets are separate outputs, and at least one must be asked for. Both number the levels by their
// position in the vector, counted from 1. Failures arrive in main as exceptions and become a
// message and exit code 1.
constexpr const char* Usage = "usage: level_maker [--out DIR] [--sheets DIR] [--seed N]";
constexpr std::uint32_t ShippedSeed = 1;
constexpr std::size_t LevelsPerSheet = 50;

// An empty folder means that its output was not asked for.
struct Options {
    fs::path levelFolder;
    fs::path sheetFolder;
    std::uint32_t seed = ShippedSeed;
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    // Arguments come as pairs of name and value; an even count also keeps index + 1 in range
    // below.
    if (arguments.size() % 2 != 0) throw std::invalid_argument(Usage);
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string name = arguments[index];
        const std::string value = arguments[index + 1];
        if (name == "--out") {
            options.levelFolder = value;
        } else if (name == "--sheets") {
            options.sheetFolder = value;
        } else if (name == "--seed" && !value.empty() && value.find_first_not_of("0123456789") == value.npos) {
            // The digits-only test comes first because std::stoul alone would accept a minus sign
            // and would read "12x" as 12.
            options.seed = static_cast<std::uint32_t>(std::stoul(value));
        } else {
            throw std::invalid_argument(Usage);
        }
    }
    if (options.levelFolder.empty() && options.sheetFolder.empty()) throw std::invalid_argument(Usage);
    return options;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps line ends the same on every platform, so equal seeds give equal bytes.
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out a failed write here, while it can still be reported; the stream's
    // destructor would swallow it.
    if (!(stream << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void WriteLevels(std::span<const LevelData> levels, const fs::path& folder) {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // The name uses the place, not levelNumber, which variations share: place 36 carries
        // number 12 and would otherwise overwrite level_012.json.
        Write(folder / fmt::format("level_{:03}.json", index + 1), level_maker::LevelText(levels[index]));
    }
}

void WriteSheets(std::span<const LevelData> levels, const fs::path& folder) {
    for (std::size_t first = 0; first < levels.size(); first += LevelsPerSheet) {
        // The last page may be short: 120 levels would give pages of 50, 50 and 20.
        const auto page = levels.subspan(first, std::min(LevelsPerSheet, levels.size() - first));
        Write(folder / fmt::format("levels_{:03}.svg", first + 1),
              level_maker::DrawContactSheet(page, static_cast<int>(first) + 1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = ReadOptions({argv + 1, argv + argc});
        std::vector<LevelData> levels;
        for (const level_maker::LevelPlan& plan : level_maker::PlanLevels()) {
            levels.push_back(level_maker::BuildLevel(plan, options.seed));
        }
        if (!options.levelFolder.empty()) WriteLevels(levels, options.levelFolder);
        if (!options.sheetFolder.empty()) WriteSheets(levels, options.sheetFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "level_maker: {}\n", error.what());
        return 1;
    }
}
