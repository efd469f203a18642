// Makes the triangles of a thick line, as one strip so that a translucent line is blended once everywhere.
// Each vertex knows its distance from the middle of the line, from which the shader rounds the ends and fades the edge.
#pragma once

#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace engine {

struct StrokeLook {
    Color startColor;
    Color endColor;
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    bool operator==(const StrokeLook&) const = default;
};

class Stroke {
public:
    // As the painter's transform shows the points. Fewer than two give nothing.
    void Build(std::span<const Vec3> points, const StrokeLook& look, const Painter& painter);
    const Geometry& Triangles() const { return triangles; }

private:
    // In screen pixels.
    struct Knot {
        Vec2 position{0, 0};
        Vec2 heading{1, 0};  // of the segment that arrives here
        float distance = 0;  // along the line
        float radius = 0;
        platform::Pixel color;
    };

    void PlaceKnots(std::span<const Vec3> points, const StrokeLook& look, const Painter& painter);
    void AddCap(const Knot& knot, Vec2 heading, float beyond);
    void AddJoin(const Knot& before, const Knot& knot, const Knot& after);
    // A pair of vertices across the line. Offsets are in the knot's reach: its radius and the fading edge.
    void AddRung(const Knot& knot, Vec2 left, Vec2 right, float beyond = 0);

    std::vector<Knot> knots;
    Geometry triangles;
};

}  // namespace engine
