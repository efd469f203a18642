/*
 * Turns a line of points into one strip of triangles in screen pixels. PlaceKnots projects the
 * points, drops those that lie too close together and spreads width and colour along the length.
 * Build then walks the knots and adds rungs, pairs of vertices across the line, for the caps and
 * joins. Each rung is tied to the one before it, so the order of the calls shapes the strip.
 */
#include "engine/render/stroke.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFadingEdge = 0.75f;       // pixels
constexpr float kShortestSegment = 0.25f;  // pixels; a shorter one has no heading to speak of
constexpr float kJoinStep = 0.35f;         // radians; a gentler turn is simply mitred

Vec2 LeftOf(Vec2 heading) {
    return {-heading.y, heading.x};
}

Vec2 Turned(Vec2 direction, float radians) {
    return direction * std::cos(radians) + LeftOf(direction) * std::sin(radians);
}

}  // namespace

void Stroke::Build(std::span<const Vec3> points, const StrokeLook& look, const Painter& painter) {
    triangles.vertices.clear();
    triangles.indices.clear();
    if (points.size() < 2 || (look.startWidth <= 0 && look.endWidth <= 0)) return;
    PlaceKnots(points, look, painter);

    // A knot holds the heading of the segment arriving at it, so the first segment's is in the
    // second knot. A lone knot uses its default heading, and the four cap rungs make a dot of it.
    const Vec2 firstHeading = knots[knots.size() > 1 ? 1 : 0].heading;
    AddCap(knots.front(), firstHeading, -1);
    AddCap(knots.front(), firstHeading, 0);
    for (std::size_t i = 1; i + 1 < knots.size(); ++i) AddJoin(knots[i - 1], knots[i], knots[i + 1]);
    AddCap(knots.back(), knots.back().heading, 0);
    AddCap(knots.back(), knots.back().heading, 1);
}

void Stroke::PlaceKnots(std::span<const Vec3> points, const StrokeLook& look, const Painter& painter) {
    knots.clear();
    for (const Vec3& point : points) {
        Knot knot{.position = painter.ToScreen(point), .radius = painter.ScaleAt(point) / 2};
        if (!knots.empty()) {
            const Vec2 step = knot.position - knots.back().position;
            const float length = std::sqrt(Dot(step, step));
            // Negated so that a NaN length is skipped too. Length is measured from the last knot
            // kept, so short steps add up: with points 0.1 pixels apart, every third is kept.
            if (!(length >= kShortestSegment)) continue;
            knot.heading = step / length;
            knot.distance = knots.back().distance + length;
        }
        knots.push_back(knot);
    }
    // A second pass, as the total length is known only now. The radius so far is half the pixels
    // of a local unit: at 100 pixels a unit, a width of 0.2 makes it 50 * 0.2 = 10.
    for (Knot& knot : knots) {
        const float along = InverseLerp(0, knots.back().distance, knot.distance);
        knot.radius *= std::max(Lerp(look.startWidth, look.endWidth, along), 0.0f);
        knot.color = ToPixel(Lerp(look.startColor, look.endColor, along));
    }
}

void Stroke::AddCap(const Knot& knot, Vec2 heading, float beyond) {
    AddRung(knot, heading * beyond + LeftOf(heading), heading * beyond - LeftOf(heading), beyond);
}

// The inner side of a turn meets in one point, while the outer side sweeps round it.
void Stroke::AddJoin(const Knot& before, const Knot& knot, const Knot& after) {
    const Vec2 left = LeftOf(knot.heading);
    const float cosine = Dot(knot.heading, after.heading);
    const Vec2 bisector = left + LeftOf(after.heading);
    if (cosine > std::cos(kJoinStep)) {
        // The bisector is 2cos(t/2) long for a turn of t, and 1 + cos t is 2cos²(t/2), so the
        // quotient has the mitre's length, 1 / cos(t/2).
        const Vec2 mitre = bisector / (1 + cosine);
        return AddRung(knot, mitre, -mitre);
    }

    // The dot product is the sine of the turn, so a turn to the left is positive.
    const float turn = std::atan2(Dot(left, after.heading), cosine);
    const float shorterSegment = std::min(knot.distance - before.distance, after.distance - knot.distance);
    // Keeps the inner point from running past the end of the shorter segment. With 20 pixels of
    // segment and a reach of 10 the limit is hypot(1, 2), about 2.24, where a turn of 2.8 radians
    // would ask for 5.9.
    const float longestMitre = std::hypot(1.0f, shorterSegment / (knot.radius + kFadingEdge));
    const Vec2 mitre = Normalized(bisector) * std::min(1 / std::abs(std::cos(turn / 2)), longestMitre);
    // A right angle takes 5 steps, hence 6 rungs. Turns below kJoinStep have returned above, so
    // the division by `steps` is sound.
    const int steps = CeilToInt(std::abs(turn) / kJoinStep);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 swept = Turned(left, turn * static_cast<float>(step) / static_cast<float>(steps));
        AddRung(knot, turn > 0 ? mitre : swept, turn > 0 ? -swept : -mitre);
    }
}

void Stroke::AddRung(const Knot& knot, Vec2 left, Vec2 right, float beyond) {
    // The vertices lie beyond the radius by the fading edge, which leaves the fade room outside
    // the line.
    const float reach = knot.radius + kFadingEdge;
    const auto add = [&](Vec2 offset, float side) {
        triangles.vertices.push_back({.x = knot.position.x + offset.x * reach,
                                      .y = knot.position.y + offset.y * reach,
                                      .u = beyond * reach,
                                      .v = side * reach,
                                      .color = knot.color,
                                      .fill = platform::Fill::RoundedBox,
                                      .shape = {knot.radius, knot.radius, knot.radius}});
    };
    const auto first = static_cast<std::uint32_t>(triangles.vertices.size());
    add(left, 1);
    add(right, -1);
    if (first == 0) return;
    // Two triangles between the previous rung and this one: when `first` is 4 they are 2, 3, 4 and
    // 3, 5, 4.
    for (const std::uint32_t corner : {0, 1, 2, 1, 3, 2}) triangles.indices.push_back(first - 2 + corner);
}

}  // namespace engine
