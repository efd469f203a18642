/*
 * Turns a level's arrows into a tree of UI images. One object holds the whole drawing, each arrow
 * gets a child of its own, and that child holds a thin image for each step between neighbouring
 * body cells and, if there is a sprite, a head on the first cell. All positions go through one
 * conversion that scales and centres cell coordinates, so segments and heads line up.
 */
#include "game/variations/mini_level.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "game/level/level_data.h"

namespace Varnholt {
namespace {

// As shares of a cell.
constexpr float kLineWidth = 0.2f;
// Half of this goes to either end of a segment, so that two segments overlap where the arrow
// bends.
constexpr float kLineOverlap = 0.1f;
constexpr float kHeadSize = 0.45f;

float DegreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kRadToDeg;
}

Image& AddPiece(SceneObject& parent, std::string name, Color color, Vec2 position, Vec2 size, float degrees) {
    SceneObject& piece = parent.AddChild(std::move(name));
    piece.SetAnchoredPosition(position);
    piece.SetSizeDelta(size);
    piece.SetLocalEulerAngles({0, 0, degrees});
    Image& image = *piece.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

SceneObject& DrawMiniLevel(const LevelData& level, SceneObject& parent, const MiniArrowHead& head) {
    SceneObject& drawing = parent.AddChild("MiniLevelRender");
    // The longer side fills the drawing: a board of 6 by 4 gets cells of 50. The 1 prevents a
    // division by zero on an empty board.
    const float cell = kMiniLevelSize / static_cast<float>(std::max({level.width, level.height, 1}));
    // Cells 0 to 5 have their middle at 2.5, so with cells of 50 the first column lies at -125.
    const Vec2 centre = Vec2(level.width - 1, level.height - 1) / 2.f;
    const auto place = [&](GridCell at) { return cell * (Vec2(at.x, at.y) - centre); };

    for (const ArrowPath& path : level.arrowPaths) {
        if (!path.IsArrow()) continue;
        SceneObject& arrow = drawing.AddChild("MiniPath");
        // Written as i + 1 < size, since size - 1 would wrap around for an empty body.
        for (size_t i = 0; i + 1 < path.body.size(); ++i) {
            const Vec2 from = place(path.body[i]);
            const Vec2 to = place(path.body[i + 1]);
            const Vec2 size{Distance(from, to) + kLineOverlap * cell, kLineWidth * cell};
            AddPiece(arrow, fmt::format("Segment_{0}", i), path.color, (from + to) / 2.f, size, DegreesOf(to - from));
        }
        if (!head.sprite) continue;
        // The body starts at the head, so the arrow points from its second cell to its first.
        const Vec2 tip = place(path.body[0]);
        const float degrees = DegreesOf(tip - place(path.body[1])) + head.rotationOffset;
        AddPiece(arrow, "MiniHead", path.color, tip, Vec2(kHeadSize * cell), degrees).SetSprite(head.sprite);
    }
    return drawing;
}

}  // namespace Varnholt
