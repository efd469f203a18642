/*
 * Tweens sprites, property blocks, materials and cameras, and waits for particle systems. Sprites
 * and cameras use property cases tied to their component. Property blocks need a case that also
 * carries an id, while materials go through value cases whose callback does the writing. In all
 * the blends the start value is fixed when the case is made, so a change during the delay doesn't
 * move it.
 */
#include "presentation/tween/cases/render_tween_cases.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/tween/cases/property_case.h"
#include "presentation/tween/cases/system_tween_cases.h"

namespace Varnholt::Framework::Core {
namespace {

using SpriteColor = Property<SpriteRenderer, Color, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor>;
using ColorChange = PropertyCase<SpriteColor>;
using Fade = PropertyCase<PartOf<SpriteColor, &Color::a>>;
using CameraSize = PropertyCase<Property<Camera, float, &Camera::OrthographicSize, &Camera::SetOrthographicSize>>;
using CameraFOV = PropertyCase<Property<Camera, float, &Camera::FieldOfView, &Camera::SetFieldOfView>>;
using MaterialColor = SystemTweenCases::ColorCase;
using MaterialFloat = SystemTweenCases::Float;

// Blends one entry of a renderer's property block. The value type and its setter come as a pair,
// so one body serves both colours and floats.
template <class Value, void (PropertyBlock::*set)(int, Value)>
class PropertyBlockCase final : public TweenCaseFunction<Renderer, Value> {
public:
    // The start is passed in because it comes from the caller's block, not from the renderer. If
    // the two differ, the first write jumps to the caller's value. From 0.25 to 1, an eased state
    // of 0.5 writes 0.625.
    PropertyBlockCase(Renderer& renderer, int id, Value start, Value result)
        : PropertyBlockCase::TweenCaseFunction(renderer, start, result), id(id) {}

    void Invoke(float /*deltaTime*/) override {
        Write(LerpUnclamped(this->startValue, this->resultValue, this->EasedState()));
    }
    void DefaultComplete() override { Write(this->resultValue); }

private:
    void Write(Value value) {
        // The block is fetched anew at each write and put back whole. Keeping one from the start
        // would undo entries that other code or another tween has set since.
        PropertyBlock block = this->tweenObject->GetPropertyBlock();
        (block.*set)(id, value);
        this->tweenObject->SetPropertyBlock(block);
    }

    int id;
};
using PropertyBlockColor = PropertyBlockCase<Color, &PropertyBlock::SetColor>;
using PropertyBlockFloat = PropertyBlockCase<float, &PropertyBlock::SetFloat>;

// Polls a particle system, with no value to blend and no result to write.
class ParticleWait final : public SystemTweenCases::Default {
public:
    explicit ParticleWait(ParticleSystem& particleSystem) : particleSystem(particleSystem) {}

    // Unlike the animator's wait, a system that is gone makes this case invalid instead of
    // completing it. Invoke has no check of its own and relies on this one.
    bool Validate() override { return static_cast<bool>(particleSystem); }
    void Invoke(float /*deltaTime*/) override {
        if (!particleSystem->IsAlive()) Complete();
    }

private:
    Ref<ParticleSystem> particleSystem;
};

}  // namespace

TweenCasePtr SpriteRendererTweenCases::DOColor(SpriteRenderer& sprite, Color resultValue, const TweenTiming& timing) {
    return StartCase<ColorChange>(timing, sprite, resultValue);
}

// The fade shares the colour property with DOColor and replaces just the alpha in the colour it
// reads at each write. Red, green and blue set by other code during the fade are kept.
TweenCasePtr SpriteRendererTweenCases::DOFade(SpriteRenderer& sprite, float resultValue, const TweenTiming& timing) {
    return StartCase<Fade>(timing, sprite, resultValue);
}

TweenCasePtr RendererTweenCases::DOPropertyBlockColor(Renderer& renderer, int colorID,
                                                      const PropertyBlock& materialPropertyBlock, Color resultValue,
                                                      const TweenTiming& timing) {
    return StartCase<PropertyBlockColor>(timing, renderer, colorID, materialPropertyBlock.GetColor(colorID),
                                         resultValue);
}

TweenCasePtr RendererTweenCases::DOPropertyBlockFloat(Renderer& renderer, int floatID,
                                                      const PropertyBlock& materialPropertyBlock, float resultValue,
                                                      const TweenTiming& timing) {
    return StartCase<PropertyBlockFloat>(timing, renderer, floatID, materialPropertyBlock.GetFloat(floatID),
                                         resultValue);
}

// The material must not be null, since its present colour is read at once.
TweenCasePtr MaterialTweenCases::DOColor(std::shared_ptr<Material> material, int colorID, Color resultValue,
                                         const TweenTiming& timing) {
    // Capturing the shared pointer keeps the material alive for as long as the case holds this
    // callback.
    const auto write = [material, colorID](Color value) { material->SetColor(colorID, value); };
    return StartCase<MaterialColor>(timing, material->GetColor(colorID), resultValue, write);
}

TweenCasePtr MaterialTweenCases::DoFloat(std::shared_ptr<Material> material, int floatId, float resultValue,
                                         const TweenTiming& timing) {
    const auto write = [material, floatId](float value) { material->SetFloat(floatId, value); };
    return StartCase<MaterialFloat>(timing, material->GetFloat(floatId), resultValue, write);
}

TweenCasePtr CameraTweenCases::DOSize(Camera& camera, float resultValue, const TweenTiming& timing) {
    return StartCase<CameraSize>(timing, camera, resultValue);
}

TweenCasePtr CameraTweenCases::DOFieldOfView(Camera& camera, float resultValue, const TweenTiming& timing) {
    return StartCase<CameraFOV>(timing, camera, resultValue);
}

TweenCasePtr ParticleTweenCases::WaitForEnd(ParticleSystem& particleSystem, float delay, bool unscaledTime,
                                            UpdateMethod tweenType) {
    return StartCase<ParticleWait>(TweenTiming::Endless(delay, unscaledTime, tweenType), particleSystem);
}

}  // namespace Varnholt::Framework::Core
