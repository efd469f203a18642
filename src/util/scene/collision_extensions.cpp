/*
 * Switches the colliders of whole subtrees: their enabled state, their trigger flag, or whether
 * two subtrees ignore each other. IgnoreAllCollisions and UnignoreAllCollisions only fix the state
 * passed to ToggleIgnoreCollisions.
 */
#include "util/scene/collision_extensions.h"

#include "engine/physics/collider.h"
#include "util/scene/scene_object_extensions.h"

namespace Varnholt::Framework::SceneObjectExtensions {

void ToggleAllCollisions(SceneObject& current, bool state) {
    ToggleComponents(current, state, true, {KindOf<Collider>});
}

void ToggleAllTriggers(SceneObject& current, bool state) {
    for (const Ref<Collider>& collider : current.GetComponentsInChildren<Collider>()) collider->isTrigger = state;
}

void ToggleIgnoreCollisions(SceneObject& current, SceneObject& target, bool state) {
    const std::vector<Ref<Collider>> theirs = target.GetComponentsInChildren<Collider>();
    for (const Ref<Collider>& own : current.GetComponentsInChildren<Collider>()) {
        for (const Ref<Collider>& other : theirs) {
            // The subtrees may overlap, so a collider must not be paired with itself. Pairs with a
            // disabled collider keep their present setting. With 3 and 4 enabled colliders in
            // separate subtrees this makes 12 calls.
            if (own != other && own->Enabled() && other->Enabled()) Physics::IgnoreCollision(*own, *other, state);
        }
    }
}

void IgnoreAllCollisions(SceneObject& current, SceneObject& target) {
    ToggleIgnoreCollisions(current, target, true);
}

void UnignoreAllCollisions(SceneObject& current, SceneObject& target) {
    ToggleIgnoreCollisions(current, target, false);
}

}  // namespace Varnholt::Framework::SceneObjectExtensions
