// The head of an arrow, as a flat picture or as a solid shape.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/arrow/arrow_parts.h"

namespace engine {
class Material;
class MeshRenderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Varnholt {

class ICoordinateConverter;

class ArrowHeadBase : public Component, public IArrowHead {
public:
    void Initialize(GridCell position, SceneObject& parent, Vec3 rotationOffset) override;
    void UpdatePosition(GridCell position) override;
    SceneObject& GetSceneObject() const override { return Object(); }

protected:
    GridCell gridPosition{0, 0};
    std::shared_ptr<ICoordinateConverter> coordinateConverter;
    Color currentColor;
};

class SpriteArrowHead final : public ArrowHeadBase {
public:
    // Unturned, the picture points towards negative x.
    void Setup(const Sprite& headSprite, Color color);
    void SetColor(Color color) override;
    // The direction leads from the head into the body.
    void SetRotation(GridCell direction);

private:
    Ref<SpriteRenderer> spriteRenderer;
};

class MeshArrowHead final : public ArrowHeadBase {
public:
    // Without a template the head is a ball.
    void Setup(const Template<>& headTemplate);
    void SetColor(Color color) override;
    void SetRotation(Vec3 direction);

private:
    Ref<MeshRenderer> meshRenderer;
    std::shared_ptr<Material> material;
};

}  // namespace Varnholt
