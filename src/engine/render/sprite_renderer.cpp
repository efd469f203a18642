/*
 * Paints a sprite as one rectangle in the object's local space.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::Paint(Painter& painter, const Affine& worldToScreen) {
    if (!sprite) return;
    const Vec2 extent = Size();
    painter.SetTransform(worldToScreen * Object().LocalToWorld());
    // The pivot lands on the origin: an extent of (2, 1) with a centred pivot starts at (-1,
    // -0.5).
    painter.DrawSprite(sprite, {-extent * sprite.Pivot(), extent}, Tinted(color));
}

}  // namespace engine
