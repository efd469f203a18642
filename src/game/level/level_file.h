// Level files: one `LevelData` each, as JSON. A folder of them, in name order, is the level database.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/level_data.h"

namespace Varnholt {

inline constexpr int MaxLevelSide = 100;  // cells

// Throws std::runtime_error with the reason when the text is no level that the board could show.
LevelData ParseLevel(std::string_view text);

// Logs an error for each file that it refuses and leaves out, and one more when no level remains.
std::vector<LevelData> ReadLevelFolder(const std::string& folder);

// The levels that the game plays: those of the assets, or of the folder given at launch. Meant for once at start-up.
std::vector<LevelData> ReadGameLevels();

}  // namespace Varnholt
