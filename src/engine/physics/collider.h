// Shapes that rays can hit, in their object's own space.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

inline constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

class Collider : public Component {
public:
    // Misses when the collider is switched off, and when the ray starts inside it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance);

    Vec3 center;
    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // How many lengths of direction from origin the ray enters the shape; both are relative to the centre.
    virtual std::optional<float> Entry(Vec3 origin, Vec3 direction) const = 0;

    friend class Physics;
    std::vector<Ref<Collider>> ignored;
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

private:
    std::optional<float> Entry(Vec3 origin, Vec3 direction) const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

private:
    std::optional<float> Entry(Vec3 origin, Vec3 direction) const override;
};

// Stands along y.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // with both caps

private:
    std::optional<float> Entry(Vec3 origin, Vec3 direction) const override;
};

// Queries over every enabled collider.
class Physics {
public:
    // The nearest hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance, LayerMask layers = {});
    // Nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kAnyDistance, LayerMask layers = {});

    // Nothing here resolves contacts; the pairs are kept for code that asks.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool IsCollisionIgnored(const Collider& a, Collider& b);
};

}  // namespace engine
