// How the levels of one type look on the menu's map and in the level panel.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/level/level_data.h"

namespace engine {
class Material;
}

namespace Varnholt {

struct MapLevelData {
    LevelType levelType = LevelType::Easy;
    Template<> nodeTemplate;
    std::string lable;
    Sprite icon;
    std::shared_ptr<Material> backgroundMaterial;
    float iconScale = 1;
    Color iconColor = Color::White;
    Color textColor = Color::White;
};

}  // namespace Varnholt
