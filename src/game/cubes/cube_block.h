// One cube of a block: it takes hits, and goes with an effect.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Varnholt {

class CubeBlock final : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;  // the first one below the cube, when it is not set
    Ref<ParticleSystem> destroyFX;

    Color CubeColor;
    int ColorId = 0;
    int GridColumn = 0;
    int GridRow = 0;
    bool IsDestroyed = false;

    void Init(Color color, int colorId, int column, int row);
    void TakeHit(int damage);
    void DestroyCube();

private:
    int _health = 1;
};

}  // namespace Varnholt
