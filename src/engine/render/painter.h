// Turns shapes, sprites and glyphs into the frame's draw list. What is painted later lies on top; only a change
// of clip or mask starts a new draw call.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "platform/gpu.h"

namespace engine {

class Atlas;
class Sprite;
struct Glyph;

// A rectangle with round corners and a smooth edge at any size. Lengths are in local units.
struct BoxStyle {
    Color color;
    float radius = 0;                  // limited to half the shorter side, so a large one gives a pill or a circle
    std::optional<Color> bottomColor;  // makes a gradient from `color` at the top
    float stroke = 0;                  // above zero, only a band this wide inside the edge is drawn
    float softness = 0;                // the width over which the edge fades, for shadows and glows
};

// A piece of a rectangle, for filled images: a triangle fan around its first point, with (0, 0) the rectangle's
// bottom left and (1, 1) its top right. Empty means the whole.
using Portion = std::span<const Vec2>;

// Vertices that are already in screen pixels, kept by a renderer from frame to frame.
struct Geometry {
    std::vector<platform::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

platform::Pixel ToPixel(Color color);

class Painter {
public:
    // Starts an empty frame. With no atlas nothing is rasterised: the list can be examined, but not shown.
    void Begin(int width, int height, Atlas* atlas = nullptr);
    // Back to screen pixels with no clip or mask, whatever the last painting left unfinished.
    void ResetState();
    const platform::DrawList& List() const { return list; }
    platform::DrawList& List() { return list; }

    // Maps the local coordinates of the calls that follow to screen pixels, from the bottom left.
    void SetTransform(const Affine& localToScreen);
    const Affine& Transform() const { return transform; }
    // Above zero, the transform leads to a camera's space instead, which is seen with this focal length in pixels.
    void SetPerspective(float focalPixels) { focalLength = focalPixels; }
    float Perspective() const { return focalLength; }
    Vec2 ToScreen(Vec3 local) const;
    // Pixels to a local unit.
    float ScaleAt(Vec3 local) const;

    // Hard-edged, so that neighbours meet without a seam.
    void DrawRect(const Rect& rect, Color color, Portion portion = {});
    void DrawGradient(const Rect& rect, Color top, Color bottom);
    void DrawTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);

    void DrawBox(const Rect& rect, const BoxStyle& style, Portion portion = {});

    // With no sprite these draw a plain rectangle.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, Portion portion = {});
    // `borderScale` is local units to one unit of the sprite. Borders shrink when the rectangle is too small.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);

    // Corners run bottom left, top left, top right, bottom right. `weight` thickens the glyph on every side, and
    // `outline`, above zero, draws a band that wide around it in its place; both are in ems.
    void DrawGlyph(Glyph& glyph, std::span<const Vec2, 4> corners, Color color, float weight, float outline);
    void DrawSprite(const Sprite& sprite, std::span<const Vec2, 4> corners, Color color);

    void DrawGeometry(const Geometry& geometry);

    // False when all of a rectangle in local coordinates falls outside the clip, so that nothing painted in it
    // would show.
    bool MayShow(const Rect& local) const;

    // Clips to a rectangle in screen pixels, within the clips already pushed.
    void PushClip(const Rect& screenRect);
    void PopClip();

    // What is painted between `BeginMask` and `EndMask` (where it is at least half opaque) is the mask's shape;
    // from there to `PopMask`, painting shows only inside it. Masks nest.
    void BeginMask(bool showShape);
    void EndMask();
    void PopMask();
    // While set, painting shows only outside the innermost mask.
    void SetMaskInverted(bool inverted);

private:
    struct Patch;
    struct Mask {
        std::uint32_t firstIndex = 0;
        std::uint32_t endIndex = 0;
    };

    void AddVertex(platform::Vertex model, Vec3 local);
    std::uint32_t* AddIndices(std::size_t count);
    void AddFan(std::size_t cornerCount);
    void AddQuad(std::span<const Vec2, 4> corners, const Patch& patch, const platform::Vertex& model);
    void AddPortion(const Rect& rect, Portion portion, const Patch& patch, const platform::Vertex& model);
    Patch PlaceSprite(const Sprite& sprite, Vec2 localSize);
    void TestAgainstMasks();

    platform::DrawList list;
    platform::DrawState state;
    Atlas* atlas = nullptr;
    Affine transform;
    float scale = 1;
    float focalLength = 0;
    std::vector<platform::PixelRect> outerClips;
    std::vector<Mask> masks;
};

}  // namespace engine
