/*
 * Enters an enabled renderer in the stage's paint list, takes it out when disabled, and works out
 * its colour from material and overrides.
 */
#include "engine/render/renderer.h"

#include "engine/render/stage.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // A later SetSharedMaterial clears the flag, so the call after it copies again.
    if (!ownsMaterial) material = std::make_shared<Material>(material ? *material : Material());
    ownsMaterial = true;
    return material;
}

void Renderer::OnEnable() {
    Stage::Current().renderers.Add(this);
}

void Renderer::OnDisable() {
    Stage::Current().renderers.Remove(this);
}

Color Renderer::Tinted(Color color) const {
    const Color tint = material ? material->MainColor() : Color::White;
    return color * (overrides ? overrides->GetColor(Material::kColor, tint) : tint);
}

}  // namespace engine
