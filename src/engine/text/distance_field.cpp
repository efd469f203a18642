/*
 * Draws a closed outline as a picture of signed distances. Each edge lowers the squared distance
 * of the texels near it and notes where it crosses a row, both in one shared Field. Once all edges
 * are in, a last pass sums the crossings from left to right to tell inside from outside, and
 * encodes the result.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Texel {
    float squaredDistance = 0;
    int windingChange = 0;  // on the way here from the texel to the left
};

struct Field {
    int width;
    int height;
    std::vector<Texel> texels;

    Texel* Row(int y) { return &texels[static_cast<std::size_t>(y) * width]; }
};

void MeasureDistances(Field& field, const FieldEdge& edge, int spread) {
    const auto [from, to] = edge;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The floor keeps an edge of no length from dividing by zero; it then counts as a point.
    const float inverseLength = 1 / std::max(dx * dx + dy * dy, 1e-12f);
    const int left = std::max(static_cast<int>(std::min(from.x, to.x)) - spread, 0);
    const int right = std::min(static_cast<int>(std::max(from.x, to.x)) + spread + 1, field.width);
    const int bottom = std::max(static_cast<int>(std::min(from.y, to.y)) - spread, 0);
    const int top = std::min(static_cast<int>(std::max(from.y, to.y)) + spread + 1, field.height);

    for (int y = bottom; y < top; ++y) {
        Texel* row = field.Row(y);
        const float py = y + 0.5f - from.y;
        for (int x = left; x < right; ++x) {
            const float px = x + 0.5f - from.x;
            const float along = std::clamp((px * dx + py * dy) * inverseLength, 0.0f, 1.0f);
            const float offX = px - along * dx;
            const float offY = py - along * dy;
            row[x].squaredDistance = std::min(row[x].squaredDistance, offX * offX + offY * offY);
        }
    }
}

void MarkCrossings(Field& field, const FieldEdge& edge) {
    const auto [from, to] = edge;
    // Texel centres lie at halves: from 2.5 the first is texel 2, from 2.6 it is texel 3.
    const auto firstCentreFrom = [](float position) {
        return std::max(static_cast<int>(std::ceil(position - 0.5f)), 0);
    };
    const int top = std::min(firstCentreFrom(std::max(from.y, to.y)), field.height);
    // The lower end counts and the upper doesn't, so a corner between two rising edges is crossed
    // once. A level edge covers no row, which also spares the division below a zero height.
    for (int y = firstCentreFrom(std::min(from.y, to.y)); y < top; ++y) {
        // A crossing left of the field lands in column 0 and still counts for the whole row.
        const int x = firstCentreFrom(std::lerp(from.x, to.x, (y + 0.5f - from.y) / (to.y - from.y)));
        if (x < field.width) field.Row(y)[x].windingChange += to.y > from.y ? 1 : -1;
    }
}

std::uint8_t Encode(float depth) {
    // Depth 0 gives 128, 1 gives 255 and -1 gives 0, as the cast drops the fraction.
    return static_cast<std::uint8_t>(128 + 127.5f * std::clamp(depth, -1.0f, 1.0f));
}

}  // namespace

platform::Picture DrawDistanceField(std::span<const FieldEdge> edges, int width, int height, int spread,
                                    int fineSpread) {
    platform::Picture picture(width, height);
    // Texels that no edge reaches keep the distance of spread, which encodes as fully inside or
    // outside.
    Field field{width, height, std::vector(picture.pixels.size(), Texel{static_cast<float>(spread * spread)})};
    for (const FieldEdge& edge : edges) {
        MeasureDistances(field, edge, spread);
        MarkCrossings(field, edge);
    }

    for (int y = 0; y < height; ++y) {
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            const Texel& texel = field.Row(y)[x];
            winding += texel.windingChange;
            // Any winding but zero is inside, so overlapping contours of the same direction stay
            // filled.
            const float depth = std::sqrt(texel.squaredDistance) * (winding != 0 ? 1 : -1);
            picture.At(x, height - 1 - y) = {.r = Encode(depth / fineSpread), .a = Encode(depth / spread)};
        }
    }
    return picture;
}

}  // namespace engine
