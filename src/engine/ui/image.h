// A sprite on a canvas or, without one, a rectangle that may be rounded, shaded, outlined or blurred.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/fill_shape.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    // Gives the object the sprite's own size.
    void SetNativeSize();

    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    // Fits the sprite inside the rectangle instead of stretching it. Sliced images always stretch.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    // Canvas units to one unit of a sliced sprite's border.
    void SetBorderScale(float value) { borderScale = value; }

    // These show on a filled image only. A rounded bar without a sprite keeps its round end as it fills.
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float value) { fill.amount = value > 0 ? Clamp01(value) : 0; }
    FillMethod GetFillMethod() const { return fill.method; }
    void SetFillMethod(FillMethod value) { fill.method = value; }
    FillOrigin GetFillOrigin() const { return fill.origin; }
    void SetFillOrigin(FillOrigin value) { fill.origin = value; }
    bool FillClockwise() const { return fill.clockwise; }
    void SetFillClockwise(bool value) { fill.clockwise = value; }

    // These show without a sprite only. A radius of half the shorter side, or more, gives a pill or a circle.
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { cornerRadius = value; }
    // Shades from the image's colour at the top to this one; the image's alpha fades both.
    void SetBottomColor(std::optional<Color> value) { bottomColor = value; }
    // Above zero, only a band this wide inside the edge is drawn.
    void SetStroke(float width) { stroke = width; }
    // The width over which the edge fades, for shadows and glows.
    void SetSoftness(float width) { softness = width; }

    void Paint(Painter& painter, Color tint) override;
    void PaintMaskShape(Painter& painter) override { PaintIn(painter, Color::White, std::nullopt); }
    float PreferredSize(int axis) const override;

private:
    void PaintIn(Painter& painter, Color top, std::optional<Color> bottom) const;
    Rect SpriteRect() const;

    Sprite sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    float borderScale = 1;
    FillShape fill;

    float cornerRadius = 0;
    std::optional<Color> bottomColor;
    float stroke = 0;
    float softness = 0;
};

}  // namespace engine
