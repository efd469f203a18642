/*
 * Lays out rich text in points, ten to a world unit, and scales it back down when it is painted.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/painter.h"

namespace engine {

TextMesh::TextMesh() {
    SetStyle({.fontSize = kPointsPerUnit, .wrap = false});
}

void TextMesh::Paint(Painter& painter, const Affine& worldToScreen) {
    const Affine pointsToLocal = Affine::From(Vec3(0), Vec3(0), Vec3(1 / kPointsPerUnit));
    // Applied from right to left: points to local units, then to the world, then to the screen.
    painter.SetTransform(worldToScreen * Object().LocalToWorld() * pointsToLocal);
    PaintText(painter, Tinted(color));
}

Rect TextMesh::TextRect() const {
    const Rect rect = Object().LocalRect();
    return {rect.position * kPointsPerUnit, rect.size * kPointsPerUnit};
}

}  // namespace engine
