// What the power-ups look like on the board. Each keeps its size on screen, however large the board or the zoom.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace engine {
class ParticleSystem;
}

namespace Varnholt {

class HammerAnimationBehavior;
class MagnetVisualsBehavior;
class PUFreezeAnimationBehavior;

Ref<HammerAnimationBehavior> BuildHammerSwing(SceneObject& parent);
Ref<ParticleSystem> BuildHammerSparks(SceneObject& parent);
Ref<MagnetVisualsBehavior> BuildMagnetPull(SceneObject& parent);
Ref<PUFreezeAnimationBehavior> BuildSnowflake(SceneObject& parent);

}  // namespace Varnholt
