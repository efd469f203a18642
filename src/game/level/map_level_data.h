// How the levels of one type look on the menu's map and in the level panel.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/level/level_data.h"

namespace Varnholt {

struct MapLevelData {
    LevelType levelType = LevelType::Easy;
    Template<> nodeTemplate;
    std::string lable;
    float iconScale = 1;
    Color iconColor = Color::White;
    Color textColor = Color::White;
};

}  // namespace Varnholt
