// Placing a scene object and its children.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework::TransformExtensions {

// Chooses the local scale that gives this scale in the world.
void SetGlobalScale(SceneObject& transform, Vec3 globalScale);

// The children keep their places in the world.
void AddChildren(SceneObject& transform, const std::vector<Ref<SceneObject>>& children);
void AddChildren(SceneObject& transform, const std::vector<Ref<Component>>& children);

// Moves the children to the world's origin.
void ResetChildPositions(SceneObject& transform, bool recursive = false);
// The object's own layer stays.
void SetChildLayers(SceneObject& transform, std::string_view layerName, bool recursive = false);
void SetChildLayersHelper(SceneObject& transform, int layer, bool recursive);

void SetX(SceneObject& transform, float value, bool localPosition = false);
void SetY(SceneObject& transform, float value, bool localPosition = false);
void SetZ(SceneObject& transform, float value, bool localPosition = false);

// Breadth first, starting with the parent itself; null when no object has that name.
SceneObject* FindDeepChild(SceneObject& aParent, std::string_view aName);

}  // namespace Varnholt::Framework::TransformExtensions
