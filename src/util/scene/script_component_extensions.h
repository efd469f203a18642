// Whether a component runs, and clearing a container of its children.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework::ScriptComponentExtensions {

// Exists, is enabled and sits on an active object.
bool IsEnabled(Ref<const Component> current);

// The children go at the end of the frame, the last one first; until then they are still there.
void DestroyChild(SceneObject& parent);
void DestroyChildrenExcept(SceneObject& parent, const std::vector<std::string>& exceptionNames);

}  // namespace Varnholt::Framework::ScriptComponentExtensions
