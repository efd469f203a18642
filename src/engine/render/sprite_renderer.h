// A sprite in the world, with its pivot on the object.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    // How many units of a sprite's own size make one world unit.
    static constexpr float kSpriteUnits = 100;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    // In local units. Until it is set, it follows the sprite.
    Vec2 Size() const { return size ? *size : sprite.Size() / kSpriteUnits; }
    void SetSize(Vec2 value) { size = value; }

    void Paint(Painter& painter, const Affine& worldToScreen) override;

private:
    Sprite sprite;
    Color color;
    std::optional<Vec2> size;
};

}  // namespace engine
