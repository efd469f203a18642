/*
 * Gathers the meshes under a scene object and toggles its renderers; the component versions
 * forward to the object they sit on.
 */
#include "util/scene/renderer_extensions.h"

#include "core/extensions/collection_extensions.h"
#include "util/scene/scene_object_extensions.h"

namespace Varnholt::Framework {

std::vector<std::shared_ptr<Mesh>> SceneObjectExtensions::GetMeshes(Ref<const SceneObject> current) {
    if (!current) return {};
    return CoreExtensions::Convert(current->GetComponentsInChildren<MeshRenderer>(), &MeshRenderer::SharedMesh);
}

std::shared_ptr<Mesh> SceneObjectExtensions::GetMesh(Ref<const SceneObject> current) {
    // An empty Ref yields an empty list, so it gives null just like a subtree without mesh
    // renderers.
    const std::vector<std::shared_ptr<Mesh>> meshes = GetMeshes(current);
    return meshes.empty() ? nullptr : meshes.front();
}

void SceneObjectExtensions::ToggleAllVisible(SceneObject& current, bool state) {
    ToggleComponents(current, state, true, {KindOf<Renderer>});
}

// The search starts at the component's object, so renderers beside and below the component count
// too.
std::vector<std::shared_ptr<Mesh>> ComponentExtension::GetMeshes(const Component& current) {
    return SceneObjectExtensions::GetMeshes(current.Object());
}

std::shared_ptr<Mesh> ComponentExtension::GetMesh(const Component& current) {
    return SceneObjectExtensions::GetMesh(current.Object());
}

}  // namespace Varnholt::Framework
