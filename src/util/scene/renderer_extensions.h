// The meshes of a subtree, and showing or hiding all of it.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "varnholt.h"

namespace Varnholt::Framework {
namespace SceneObjectExtensions {

// Of the active objects, depth first; none for an empty Ref.
std::vector<std::shared_ptr<Mesh>> GetMeshes(Ref<const SceneObject> current);
std::shared_ptr<Mesh> GetMesh(Ref<const SceneObject> current);

// Reaches the renderers of inactive objects too.
void ToggleAllVisible(SceneObject& current, bool state);

}  // namespace SceneObjectExtensions

namespace ComponentExtension {

std::vector<std::shared_ptr<Mesh>> GetMeshes(const Component& current);
std::shared_ptr<Mesh> GetMesh(const Component& current);

}  // namespace ComponentExtension
}  // namespace Varnholt::Framework
