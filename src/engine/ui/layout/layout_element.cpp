/*
 * Marks the layout dirty when a value really changes or the component is switched on or off,
 * because the layout's digest of sizes does not cover these values.
 */
#include "engine/ui/layout/layout_element.h"

#include <utility>

#include "engine/ui/layout/layout.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (std::exchange(ignoreLayout, value) != value) Layout::MarkDirty(Object());
}

void LayoutElement::OnEnable() {
    Layout::MarkDirty(Object());
}

void LayoutElement::OnDisable() {
    Layout::MarkDirty(Object());
}

void LayoutElement::Change(float& field, float value) {
    if (std::exchange(field, value) != value) Layout::MarkDirty(Object());
}

}  // namespace engine
