// SceneObjectExtensions: switching all the colliders of a subtree.
#pragma once

#include "engine/scene/scene_object.h"
#include "varnholt.h"

namespace Varnholt::Framework::SceneObjectExtensions {

// Reaches inactive objects too, unlike the functions below.
void ToggleAllCollisions(SceneObject& current, bool state);
void ToggleAllTriggers(SceneObject& current, bool state);

// For every pair of enabled colliders, one from each subtree.
void ToggleIgnoreCollisions(SceneObject& current, SceneObject& target, bool state);
void IgnoreAllCollisions(SceneObject& current, SceneObject& target);
void UnignoreAllCollisions(SceneObject& current, SceneObject& target);

}  // namespace Varnholt::Framework::SceneObjectExtensions
