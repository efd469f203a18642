/*
 * Keeps the points of a line and rebuilds its stroke only when something it was made from has
 * changed: editing the points drops the stored source, and `Paint` compares everything else with
 * it.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositions(std::span<const Vec3> value) {
    if (std::equal(value.begin(), value.end(), positions.begin(), positions.end())) return;
    positions.assign(value.begin(), value.end());
    strokeSource.reset();
}

void LineRenderer::SetPositionCount(int count) {
    positions.resize(std::max(count, 0), Vec3(0));
    strokeSource.reset();
}

void LineRenderer::SetPosition(int index, Vec3 value) {
    positions.at(index) = value;
    strokeSource.reset();
}

void LineRenderer::Paint(Painter& painter, const Affine& worldToScreen) {
    const Source source{{Tinted(look.startColor), Tinted(look.endColor), look.startWidth, look.endWidth},
                        useWorldSpace ? worldToScreen : worldToScreen * Object().LocalToWorld(),
                        painter.Perspective(),
                        {painter.List().width, painter.List().height}};
    // `DrawGeometry` copies the triangles as they are, so a new transform, perspective or screen
    // size calls for a new stroke too.
    if (strokeSource != source) {
        painter.SetTransform(source.transform);
        stroke.Build(positions, source.look, painter);
        strokeSource = source;
    }
    painter.DrawGeometry(stroke.Triangles());
}

}  // namespace engine
