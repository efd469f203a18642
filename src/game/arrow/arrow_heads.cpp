// Placing, turning and colouring heads.
#include "game/arrow/arrow_heads.h"

#include <cmath>

#include "engine/base/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/grid_manager.h"

namespace Varnholt {
namespace {

// Places an arrow's head on its cell, turns it and colours it, as a sprite or as a mesh. Setup
// builds the look and the collider, and Initialize attaches the head to its arrow and fetches the
// converter that later moves depend on. Turning is a separate call in both kinds.
constexpr int kHeadSortingOrder = 1;
constexpr float kBallSize = 0.4f;
constexpr float kBallTouchRadius = 0.4f;
constexpr float kShortestDirectionSquared = 1e-10f;

Ref<SceneObject> BuildBall(SceneObject* parent) {
    SceneObject& ball = SceneObject::Create("Sphere", parent);
    ball.SetLocalScale(kBallSize);
    ball.AddComponent<MeshRenderer>()->SetSharedMesh(Mesh::Sphere());
    return ball;
}

}  // namespace

void ArrowHeadBase::Initialize(GridCell position, SceneObject& parent, Vec3 /*rotationOffset*/) {
    Object().SetParent(&parent);
    // UpdatePosition uses the converter unchecked, so this must come first.
    coordinateConverter = GridManager::Instance()->GetCoordinateConverter();
    UpdatePosition(position);
}

void ArrowHeadBase::UpdatePosition(GridCell position) {
    gridPosition = position;
    Object().SetPosition(coordinateConverter->GridToWorld(position));
}

void SpriteArrowHead::Setup(const Sprite& headSprite, Color color) {
    spriteRenderer = Object().AddComponent<SpriteRenderer>();
    spriteRenderer->SetSharedMaterial(GridManager::Instance()->SpriteHeadMat);
    spriteRenderer->SetSprite(headSprite);
    spriteRenderer->SetSortingOrder(kHeadSortingOrder);
    SetColor(color);
    Object().AddComponent<BoxCollider>()->size = Vec3(1);
}

void SpriteArrowHead::SetColor(Color color) {
    currentColor = color;
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

void SpriteArrowHead::SetRotation(GridCell direction) {
    // With the body to the right, (1, 0) gives 0 degrees and the picture keeps pointing left. With
    // the body below, (0, -1) gives -90 and it points up.
    const Vec2 way(direction);
    Object().SetEulerAngles({0, 0, std::atan2(way.y, way.x) * kRadToDeg});
}

void MeshArrowHead::Setup(const Template<>& headTemplate) {
    const Ref<SceneObject> shape = Instantiate(headTemplate ? headTemplate : BuildBall, &Object());
    shape->SetLocalPosition(Vec3(0));
    meshRenderer = shape->GetComponent<MeshRenderer>();
    Object().AddComponent<SphereCollider>()->radius = kBallTouchRadius;
    if (meshRenderer) material = meshRenderer->OwnMaterial();
}

void MeshArrowHead::SetColor(Color color) {
    currentColor = color;
    // Before Setup there is no material, and the colour is only recorded.
    if (material) material->SetMainColor(color);
}

void MeshArrowHead::SetRotation(Vec3 direction) {
    // A direction shorter than 0.00001 has no usable heading, so the head keeps its last rotation.
    if (Dot(direction, direction) < kShortestDirectionSquared) return;
    Object().SetEulerAngles(Quaternion::LookRotation(direction).EulerAngles());
}

}  // namespace Varnholt
