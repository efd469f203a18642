// Prepares what window.sh runs the game on. Usage:
//   window_setup save FOLDER LEVEL: writes a data folder for a player who has won every level before LEVEL and
//     took the first daily reward of the cycle at the time that the tests' clock starts (2026-03-05 12:00 UTC);
//     the script rewrites that time to choose whether the daily panel opens by itself.
//   window_setup taps LEVELS WIDTHxHEIGHT SECONDS: plays a new player's first level from that folder in a window of
//     that size, tapping a free arrow every SECONDS, and prints where each tap was, in pixels from the top left, one
//     "X Y" a line. It stops with one arrow left, so that a replay never ends the level. A replay at the same pace
//     taps the same arrows, since an arrow leaves the board the moment that it is tapped.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/base/screen.h"
#include "playtest/game_state.h"
#include "support/puzzle.h"

namespace {

int Save(const std::string& folder, int level) {
    const test::TempFolder data;
    test::SaveAtLevel(data, level);
    std::filesystem::create_directories(folder);
    std::filesystem::copy(data.Path(), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return 0;
}

int Taps(const std::string& levels, const std::string& size, double seconds) {
    const std::size_t by = size.find('x');
    test::GameApp app({.levels = levels, .size = {std::stoi(size.substr(0, by)), std::stoi(size.substr(by + 1))}});
    test::WaitForLevel(app);
    for (engine::Json state = app.State(); state["board"]["arrows"].Items().size() > 1; state = app.State()) {
        const engine::Vec2Int head = test::FreeArrows(state).at(0);
        const std::optional<engine::Vec2> point = playtest::CellOnScreen(head);
        if (!point) throw std::runtime_error("a free arrow's head is off the board");
        std::printf("%d %d\n", engine::RoundToInt(point->x), engine::RoundToInt(engine::Screen::Height() - point->y));
        app.Do(fmt::format("tap-cell {} {}", head.x, head.y));
        app.Do(fmt::format("wait {}", seconds));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "save" && argc == 4) return Save(argv[2], std::stoi(argv[3]));
    if (mode == "taps" && argc == 5) return Taps(argv[2], argv[3], std::stod(argv[4]));
    std::fprintf(stderr, "Usage: window_setup save FOLDER LEVEL | taps LEVELS WIDTHxHEIGHT SECONDS\n");
    return 2;
}
