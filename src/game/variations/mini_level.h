// A small drawing of a level's board, made of UI images.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt {

struct LevelData;

inline constexpr float kMiniLevelSize = 300;  // of the board's longer side

struct MiniArrowHead {
    Sprite sprite;             // without one the arrows have no heads
    float rotationOffset = 0;  // degrees to add for a sprite that does not point right
};

// The drawing is centred in the parent.
SceneObject& DrawMiniLevel(const LevelData& level, SceneObject& parent, const MiniArrowHead& head);

}  // namespace Varnholt
