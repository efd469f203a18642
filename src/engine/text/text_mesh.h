// Rich text in the world. It is set in its object's rectangle, and doesn't wrap unless it is told to.
#pragma once

#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"

namespace engine {

class TextMesh : public Renderer, public RichText {
public:
    // A font size of this much has an em of one world unit.
    static constexpr float kPointsPerUnit = 10;

    TextMesh();

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Paint(Painter& painter, const Affine& worldToScreen) override;

private:
    Rect TextRect() const override;

    Color color;
};

}  // namespace engine
