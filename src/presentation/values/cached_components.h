// Snapshots of an object's place, rectangle or collider: Cache reads the values, and Apply puts them back.
#pragma once

#include <string_view>

#include "engine/base/quaternion.h"
#include "varnholt.h"

namespace engine {
// The snapshots mention these types only by reference in their signatures, so declarations are
// enough here.
class BoxCollider;
class CapsuleCollider;
class SceneObject;
class SphereCollider;
}  // namespace engine

namespace Varnholt::Framework::Core {

// Mixes two spaces: applied under a different parent, the object returns to the same place in the
// world, but its scale is taken relative to the new parent. An unfilled snapshot moves its target
// to the world origin at scale 1.
struct CachedTransform {
    void Cache(const SceneObject& target);
    void Apply(SceneObject& target) const;

    // The accessors return copies; to alter a snapshot before applying it, write to the fields.
    Vec3 Position() const { return position; }
    Quaternion Rotation() const { return rotation; }
    Vec3 Scale() const { return scale; }

    Vec3 position{0};     // in the world
    Quaternion rotation;  // in the world
    Vec3 scale{1};        // local
};

// Position and size describe the same rectangle as the two offsets. Apply writes position and size
// last, so a change made by hand to the offsets alone is overruled.
struct CachedRectTransform {
    void Cache(const SceneObject& target);
    void Apply(SceneObject& target) const;

    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 OffsetMin() const { return offsetMin; }
    Vec2 OffsetMax() const { return offsetMax; }
    Vec2 Pivot() const { return pivot; }

    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 offsetMin{0};
    Vec2 offsetMax{0};
    // The centre of the rectangle.
    Vec2 pivot{0.5f};
};

// Until Cache has run the size is 0, and Apply would shrink the collider to nothing.
struct CachedBoxCollider {
    void Cache(const BoxCollider& target);
    void Apply(BoxCollider& target) const;

    bool IsTrigger() const { return isTrigger; }
    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }

    bool isTrigger = false;
    Vec3 center{0};
    Vec3 size{0};
};

// Radius and height start at 0, so this too has to be filled before it is applied.
struct CachedCapsuleCollider {
    void Cache(const CapsuleCollider& target);
    void Apply(CapsuleCollider& target) const;

    bool IsTrigger() const { return isTrigger; }
    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    float Height() const { return height; }

    bool isTrigger = false;
    Vec3 center{0};
    float radius = 0;
    float height = 0;
};

// Applied unfilled, it would set a radius of 0 and turn the trigger flag off.
struct CachedSphereCollider {
    void Cache(const SphereCollider& target);
    void Apply(SphereCollider& target) const;

    bool IsTrigger() const { return isTrigger; }
    Vec3 Center() const { return center; }
    float Radius() const { return radius; }

    bool isTrigger = false;
    Vec3 center{0};
    float radius = 0;
};

// For tools: names the field that a snapshot was taken from.
struct CachedTargetAttribute {
    std::string_view TargetVariableName;
};

}  // namespace Varnholt::Framework::Core
