/*
 * Answers the layout's size queries from the text and marks the layout dirty when the text
 * changes.
 */
#include "engine/ui/label.h"

#include "engine/ui/layout/layout.h"

namespace engine {

float Label::PreferredSize(int axis) const {
    return axis == 0 ? PreferredWidth() : PreferredHeight();
}

void Label::OnTextChanged() {
    Layout::MarkDirty(Object());
}

}  // namespace engine
