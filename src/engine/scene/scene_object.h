// A node of the scene tree: a name, a place in space, a rectangle anchored in its parent's, and components.
// The tree owns its objects. Keep a Ref across frames; a plain pointer or reference is good until the frame ends.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Component;

class SceneObject final : public Tracked {
    struct Key {};

public:
    // A new, active object: a root of the active scene, or the last child of parent, on the parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string childName) { return Create(std::move(childName), this); }

    SceneObject(Key, std::string name);
    SceneObject(const SceneObject&) = delete;

    void Destroy();             // with its children, at the end of the frame
    void Destroy(float delay);  // after that much scaled time
    void DestroyNow();
    void KeepAcrossLoads();  // applies to the object's whole tree

    // Identity

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);            // 0 to 31
    int Flags() const { return flags; }  // marks for tools; the engine doesn't read them
    void SetFlags(int value) { flags = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Tree

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    bool IsWithin(const SceneObject& ancestor) const;  // true for the object itself too

    // The span is stale once a child is added, moved or destroyed.
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    SceneObject* Find(std::string_view path) const;  // a child, or "Child/Grandchild"

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Changes whenever any tree gains, loses, moves or switches an object or a component. For caches.
    static uint64_t TreeVersion();

    // Components. T may be a base class or an interface.

    // Outside a template or a scene's builder the component wakes before this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added(component.get());
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    std::span<Component* const> Components() const { return components; }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, true);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, true);
    }
    // This object first, then its descendants depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(Reach::Descendants, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(Reach::Descendants, includeInactive);
    }
    // This object first, then its ancestors, nearest first.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return First<T>(Reach::Ancestors, includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return All<T>(Reach::Ancestors, includeInactive);
    }

    // Place in space. The local position is that of the pivot, measured from the parent's pivot.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    Vec3 LocalEulerAngles() const { return eulerAngles; }  // degrees, as they were set
    void SetLocalEulerAngles(Vec3 value) { Change(eulerAngles, value); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { Change(scale, value); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec3 value);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 value);
    Vec3 WorldScale() const;    // the product of the scales up to the root
    void Rotate(Vec3 degrees);  // about the object's own axes

    const Affine& LocalToWorld() const {
        if (isStale) Place();
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Point(world); }

    // Changes whenever the object's place or rectangle may have. For caches.
    uint32_t PlacementVersion() const {
        if (isStale) Place();
        return placementVersion;
    }

    // Rectangle. Anchors are fractions of the parent's rectangle; the size is what they span plus the size delta.
    // A new object has no size, and its anchors and pivot are centred.

    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 value) { Change(anchorMin, value); }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 value) { Change(anchorMax, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    Vec2 AnchoredPosition() const { return Vec2(offset); }
    void SetAnchoredPosition(Vec2 value) { Change(offset, Vec3(value, offset.z)); }
    Vec3 AnchoredPosition3D() const { return offset; }
    void SetAnchoredPosition3D(Vec3 value) { Change(offset, value); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

    // The corners, measured from their anchors.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    void Stretch(float inset = 0);  // over the whole parent

    Vec2 Size() const {
        if (isStale) Place();
        return size;
    }
    void SetSize(Vec2 value);  // whatever the anchors are
    Rect LocalRect() const { return {-Size() * pivot, Size()}; }
    Rect WorldRect() const;  // the upright box around the rectangle

private:
    friend class Lifecycle;

    enum class Reach { Self, Descendants, Ancestors };
    using Visitor = bool (*)(Component&, void* context);  // true ends the search

    template <class T>
    Ref<T> First(Reach reach, bool includeInactive) const {
        T* found = nullptr;
        const Visitor take = [](auto& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Search(reach, includeInactive, take, &found);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, bool includeInactive) const {
        std::vector<Ref<T>> found;
        const Visitor collect = [](auto& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        };
        Search(reach, includeInactive, collect, &found);
        return found;
    }
    bool Search(Reach reach, bool includeInactive, Visitor visit, void* context) const;

    template <class V>
    void Change(V& field, V value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    void Place() const;
    Vec2 AnchorPoint() const;
    Affine WorldRotation() const;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActivity(std::vector<Ref<Component>>& affected);
    std::vector<SceneObject*>& Siblings() const;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    int flags = 0;
    int scene = 0;  // meaningful on a root
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isEnding = false;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // Lifecycle holds the memory of both
    std::vector<Component*> components;

    Vec3 offset{0};  // from the anchor point
    Vec3 eulerAngles{0};
    Vec3 scale{1};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};

    mutable Affine localToWorld;
    mutable Vec2 size{0};
    mutable uint32_t placementVersion = 0;
    mutable bool isStale = true;  // when set, it is set on every descendant too
};

}  // namespace engine
