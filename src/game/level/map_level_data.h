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

namespace Varnholt::Framework::Core {
class Pool;
}

namespace Varnholt {

struct MapLevelData {
    Varnholt::LevelType levelType = Varnholt::LevelType::Easy;
    engine::Template<> nodeTemplate;
    std::string lable;
    Sprite icon;
    std::shared_ptr<Material> backgroundMaterial;
    float iconScale = 1;
    Color iconColor = Color::White;
    Color textColor = Color::White;
    std::shared_ptr<Core::Pool> pool;  // of nodes, from Init until Destroy

    void Init();
    void Destroy();

    Varnholt::LevelType LevelType() const { return levelType; }
    const engine::Template<>& Template() const { return nodeTemplate; }
    const std::string& Lable() const { return lable; }
    const Sprite& Icon() const { return icon; }
    const std::shared_ptr<Material>& BackMaterial() const { return backgroundMaterial; }
    float IconScale() const { return iconScale; }
    Color IconColor() const { return iconColor; }
    Color TextColor() const { return textColor; }
    Core::Pool* Pool() const { return pool.get(); }
};

}  // namespace Varnholt
