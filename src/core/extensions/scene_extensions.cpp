#include "core/extensions/scene_extensions.h"

#include <cmath>

#include "core/extensions/vector_extensions.h"
#include "core/reflection/type.h"
#include "engine/base/log.h"

namespace Varnholt::Framework::Core::CoreExtensions {

SceneObject& ResetLocal(SceneObject& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalEulerAngles(Vec3(0));
    transform.SetLocalScale(1);
    return transform;
}

SceneObject& ResetGlobal(SceneObject& transform) {
    transform.SetPosition(Vec3(0));
    transform.SetEulerAngles(Vec3(0));
    transform.SetLocalScale(1);
    return transform;
}

SceneObject& SetPositionX(SceneObject& transform, float x) {
    transform.SetPosition(SetX(transform.Position(), x));
    return transform;
}

SceneObject& SetPositionY(SceneObject& transform, float y) {
    transform.SetPosition(SetY(transform.Position(), y));
    return transform;
}

SceneObject& SetPositionZ(SceneObject& transform, float z) {
    transform.SetPosition(SetZ(transform.Position(), z));
    return transform;
}

SceneObject& FlipX(SceneObject& transform, bool flip) {
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(SetX(scale, std::copysign(scale.x, flip ? -1.0f : 1.0f)));
    return transform;
}

SceneObject& FlipY(SceneObject& transform, bool flip) {
    const Vec3 scale = transform.LocalScale();
    transform.SetLocalScale(SetY(scale, std::copysign(scale.y, flip ? -1.0f : 1.0f)));
    return transform;
}

SceneObject* TryGetChild(const SceneObject& transform, int index) {
    return index >= 0 && index < transform.ChildCount() ? &transform.Child(index) : nullptr;
}

float GetWidth(const SceneObject& rectangle) {
    return rectangle.SizeDelta().x;
}

SceneObject& SetAnchoredPositionX(SceneObject& rectangle, float x) {
    rectangle.SetAnchoredPosition(SetX(rectangle.AnchoredPosition(), x));
    return rectangle;
}

SceneObject& SetAnchoredPositionY(SceneObject& rectangle, float y) {
    rectangle.SetAnchoredPosition(SetY(rectangle.AnchoredPosition(), y));
    return rectangle;
}

void LogMissingComponent(const SceneObject& object, const std::type_info& kind) {
    Log::Error("{0} doesn't have {1} script added to it", object.Name(), Type::FullNameOf(kind));
}

}  // namespace Varnholt::Framework::Core::CoreExtensions
