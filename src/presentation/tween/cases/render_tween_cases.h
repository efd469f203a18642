// Tweens of what is drawn in the world, and of the camera that sees it.
#pragma once

#include <memory>

#include "engine/base/color.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class Camera;
class Material;
class ParticleSystem;
class PropertyBlock;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace Varnholt::Framework::Core {

namespace SpriteRendererTweenCases {
TweenCasePtr DOColor(SpriteRenderer& sprite, Color resultValue, const TweenTiming& timing);
TweenCasePtr DOFade(SpriteRenderer& sprite, float resultValue, const TweenTiming& timing);
}  // namespace SpriteRendererTweenCases

// The start value comes from the given block. The renderer's other overrides are left as they are.
namespace RendererTweenCases {
TweenCasePtr DOPropertyBlockColor(Renderer& renderer, int colorID, const PropertyBlock& materialPropertyBlock,
                                  Color resultValue, const TweenTiming& timing);
TweenCasePtr DOPropertyBlockFloat(Renderer& renderer, int floatID, const PropertyBlock& materialPropertyBlock,
                                  float resultValue, const TweenTiming& timing);
}  // namespace RendererTweenCases

// A material belongs to no object: these run to their end whatever is destroyed.
namespace MaterialTweenCases {
TweenCasePtr DOColor(std::shared_ptr<Material> material, int colorID, Color resultValue, const TweenTiming& timing);
TweenCasePtr DoFloat(std::shared_ptr<Material> material, int floatId, float resultValue, const TweenTiming& timing);
}  // namespace MaterialTweenCases

namespace CameraTweenCases {
TweenCasePtr DOSize(Camera& camera, float resultValue, const TweenTiming& timing);
TweenCasePtr DOFieldOfView(Camera& camera, float resultValue, const TweenTiming& timing);
}  // namespace CameraTweenCases

namespace ParticleTweenCases {
// Completes on the first pass on which the system is no longer alive.
TweenCasePtr WaitForEnd(ParticleSystem& particleSystem, float delay = 0, bool unscaledTime = false,
                        UpdateMethod tweenType = UpdateMethod::Update);
}  // namespace ParticleTweenCases

}  // namespace Varnholt::Framework::Core
