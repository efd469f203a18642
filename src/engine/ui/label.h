// Rich text on a canvas; see RichText for the text, its style and its vertices. Pointers pass through a label
// unless it is made a raycast target.
#pragma once

#include "engine/text/rich_text.h"
#include "engine/ui/graphic.h"

namespace engine {

class Label : public Graphic, public RichText {
public:
    Label() { SetRaycastTarget(false); }

    // The height of the text when it is wrapped to the label's present width.
    float PreferredHeight() const { return PreferredHeight(Object().Size().x); }
    using RichText::PreferredHeight;

    void Paint(Painter& painter, Color tint) override { PaintText(painter, GetColor() * tint); }
    float PreferredSize(int axis) const override;

private:
    Rect TextRect() const override { return Object().LocalRect(); }
    void OnTextChanged() override;
};

}  // namespace engine
