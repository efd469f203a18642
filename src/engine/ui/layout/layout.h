// Automatic layout. Groups and size fitters run at the end of any frame in which their object, its children or
// what those ask for has changed; call ForceRebuild to have the result sooner. Axis 0 is x and axis 1 is y.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

// What an object asks for along one axis. `flexible` is its share of the room that is left over.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class Layout {
public:
    // Lays out the object and everything active below it.
    static void ForceRebuild(SceneObject& object);
    // Does now what is due at the end of the frame.
    static void ForceUpdate();
    // What the object asks for has changed.
    static void MarkDirty(SceneObject& object);

    // From the object's LayoutElement, else its group, else its graphic.
    static LayoutSize Measure(const SceneObject& object, int axis);

private:
    static void Rebuild(SceneObject& root, bool onlyThroughGroups);
};

// The base of the components that size or place objects.
class LayoutController : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    static void SetSizeAlong(SceneObject& object, int axis, float size);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Layout::MarkDirty(Object());
    }

private:
    friend class Layout;

    std::optional<uint64_t> builtFor;  // a digest of the sizes at the last rebuild; none when one is due
};

}  // namespace engine
