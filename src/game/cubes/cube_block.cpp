// A cube's colour and its end.
#include "game/cubes/cube_block.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/cubes/cube_row_manager.h"

namespace Varnholt {
namespace {

constexpr float kEffectSeconds = 2;
constexpr float kLingerSeconds = 0.05f;

}  // namespace

void CubeBlock::Init(Color color, int colorId, int column, int row) {
    CubeColor = color;
    ColorId = colorId;
    GridColumn = column;
    GridRow = row;
    IsDestroyed = false;
    if (!spriteRenderer) spriteRenderer = Object().GetComponentInChildren<SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

void CubeBlock::TakeHit(int damage) {
    // The object lingers for a moment after its end, and hits in that time must not destroy it
    // again.
    if (IsDestroyed) return;
    _health -= damage;
    if (_health <= 0) DestroyCube();
}

void CubeBlock::DestroyCube() {
    IsDestroyed = true;
    // Looks the cube up by its ColorId, so that must still be the one it was tracked under.
    if (const auto manager = CubeRowManager::Instance()) manager->RemoveCubeFromTracking(*this);
    if (destroyFX) {
        // Detached first, or the effect would go with the cube after 0.05 s instead of playing for
        // up to 2 s.
        destroyFX->Object().SetParent(nullptr);
        destroyFX->Play();
        destroyFX->Object().Destroy(kEffectSeconds);
    }
    Object().Destroy(kLingerSeconds);
}

}  // namespace Varnholt
