// A designer's set of pictures and templates for one look of the board.
#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace engine {
// Declaring the class is enough here, since a shared_ptr member may point to an incomplete type.
class Material;
}

namespace Varnholt {

struct EnvironmentData {
    // Both the 3D and the 2D set use this type, so a new kind of obstacle gets a slot in each.
    struct ObstacleTemplates {
        Template<> blocker;
        Template<> hole;
        Template<> portal;
    };

    Sprite arrowHeadSprite;
    Sprite arrowBodySprite;
    Sprite arrowAlternateBodySprite;
    Sprite arrowCornerSprite;
    Sprite arrowConnectorSprite;

    std::shared_ptr<Material> arrowMaterial3D;
    ObstacleTemplates obstacles3D;

    bool enableSnakeHeadTail = false;
    Template<> snakeHeadTemplate;
    Template<> snakeTailTemplate;

    ObstacleTemplates obstacles2D;
    Template<> gridDotTemplate;
    // Dark grey, fully opaque.
    Color gridDotColor{0.3f, 0.3f, 0.3f, 1};
};

}  // namespace Varnholt
