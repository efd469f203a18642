/*
 * Paints by the first case that fits: sliced sprite, plain sprite, bare rectangle or styled box.
 * Paint and PaintMaskShape share PaintIn, so a mask follows the image's fill and corners.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/ui/layout/layout.h"

namespace engine {

void Image::SetSprite(Sprite value) {
    if (sprite == value) return;
    sprite = std::move(value);
    Layout::MarkDirty(Object());
}

void Image::SetNativeSize() {
    if (sprite) Object().SetSize(sprite.Size());
}

float Image::PreferredSize(int axis) const {
    if (type != ImageType::Sliced) return sprite.Size()[axis];
    const SpriteBorder border = sprite.Border();
    // Only the borders are asked for, since the middle stretches: 10 and 14 at scale 2 ask for 48.
    return borderScale * (axis == 0 ? border.left + border.right : border.bottom + border.top);
}

void Image::Paint(Painter& painter, Color tint) {
    std::optional<Color> bottom;
    if (bottomColor) bottom = bottomColor->WithAlpha(bottomColor->a * Alpha()) * tint;
    PaintIn(painter, GetColor() * tint, bottom);
}

void Image::PaintIn(Painter& painter, Color top, std::optional<Color> bottom) const {
    const bool isPartial = type == ImageType::Filled && fill.amount < 1;
    // Both colours carry the image's alpha and the tint, so a clear top means a clear bottom.
    if (top.a <= 0 || (isPartial && fill.amount <= 0)) return;
    const Rect rect = Object().LocalRect();
    // Fan returns a view into this array, so it must outlive the draw call.
    FillShape::Points points;
    const Portion portion = isPartial ? fill.Fan(points) : Portion();

    if (sprite && type == ImageType::Sliced) return painter.DrawSliced(sprite, rect, top, borderScale);
    if (sprite) return painter.DrawSprite(sprite, SpriteRect(), top, portion);
    if (cornerRadius <= 0 && stroke <= 0 && softness <= 0 && !bottom) return painter.DrawRect(rect, top, portion);

    const BoxStyle style{top, cornerRadius, bottom, stroke, softness};
    if (!isPartial || fill.method == FillMethod::Radial360) return painter.DrawBox(rect, style, portion);
    const Rect bar = fill.Bar();
    painter.DrawBox({rect.position + bar.position * rect.size, bar.size * rect.size}, style);
}

Rect Image::SpriteRect() const {
    const Rect rect = Object().LocalRect();
    if (!preserveAspect) return rect;
    const Vec2 ratio = rect.size / sprite.Size();
    // The smaller ratio fits both ways: 100 by 50 in 200 by 200 becomes 200 by 100.
    const Vec2 size = sprite.Size() * std::min(ratio.x, ratio.y);
    return {-size * Object().Pivot(), size};
}

}  // namespace engine
