/*
 * Tells whether a component is running and destroys an object's direct children, sparing those
 * with listed names.
 */
#include "util/scene/script_component_extensions.h"

#include <algorithm>

namespace Varnholt::Framework::ScriptComponentExtensions {

bool IsEnabled(Ref<const Component> current) {
    return current && current->IsActiveAndEnabled();
}

void DestroyChild(SceneObject& parent) {
    // An empty exception list spares no child.
    DestroyChildrenExcept(parent, {});
}

void DestroyChildrenExcept(SceneObject& parent, const std::vector<std::string>& exceptionNames) {
    // Counting down keeps the remaining indices valid even if a child were to leave the list at
    // once.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = parent.Child(index);
        if (std::ranges::find(exceptionNames, child.Name()) == exceptionNames.end()) child.Destroy();
    }
}

}  // namespace Varnholt::Framework::ScriptComponentExtensions
