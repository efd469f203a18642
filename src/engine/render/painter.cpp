/*
 * Turns shapes, sprites, letters and ready triangles into one list of vertices, indices and draw
 * calls in screen pixels. `Begin` empties the list; the drawing methods then map their points
 * through the current transform, add vertices, and join them through `AddIndices`, which opens a
 * new call only when the draw state has changed. Clips and masks are stacks that alter this state
 * for what is drawn until they are popped. Without an atlas the geometry is still listed, but
 * sprites and letters are given no place in one.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/glyph.h"
#include "engine/render/sprite_source.h"

namespace engine {
namespace {

using platform::Fill;
using platform::Stencil;
using platform::Vertex;

constexpr float kTexel = 1.0f / platform::kAtlasSize;
// Depths are raised to this before a division, so a point at or behind the eye gives a finite
// position that is not mirrored.
constexpr float kNearestDepth = 0.01f;
constexpr float kTiny = 1e-6f;
// How far into its padding a sprite's quad reaches, so that its edge fades out instead of being cut.
constexpr float kSpriteRim = Atlas::kPadding - 1;
constexpr std::array<Vec2, 4> kUnitCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

// NaN fails the first test and becomes 0, so the cast only sees values that fit a byte; 0.5 gives
// 128.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? channel < 1 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 255 : 0;
}

bool HasArea(Vec2 size) {
    return size.x > 0 && size.y > 0;
}

// Moves a coordinate that lies on an edge of the unit square out by `rim`.
float Widened(float unit, float rim) {
    // Points inside the square stay put, so a portion that ends in the middle of a shape gets no
    // rim there.
    return unit <= kTiny ? -rim : unit >= 1 - kTiny ? 1 + rim : unit;
}

// The four cuts of a nine-slice along one axis, as shares of its length.
std::array<float, 4> Cuts(float low, float high) {
    // Borders longer than the whole are shrunk until they meet: 0.75 and 0.75 have a total of 1.5
    // and give the cuts 0, 0.5, 0.5, 1.
    const float total = std::max(low + high, 1.0f);
    return {0, low / total, 1 - high / total, 1};
}

}  // namespace

// Maps the unit square of what is drawn to the vertices' `u` and `v`.
struct Painter::Patch {
    Vec2 origin{0, 0};
    Vec2 extent{0, 0};
    Vec2 rim{0, 0};  // drawn beyond the unit square for a smooth edge, as a share of it

    // The atlas counts rows downwards.
    static Patch InAtlas(Vec2 topLeft, Vec2 texels, float rimTexels) {
        // With its top at row 20 and 10 rows of texels, a picture starts at row 30 for the bottom
        // of the unit square and runs back to 20 for the top, hence the negative extent.
        return {{topLeft.x * kTexel, (topLeft.y + texels.y) * kTexel},
                {texels.x * kTexel, -texels.y * kTexel},
                {rimTexels / texels.x, rimTexels / texels.y}};
    }

    // Sets the vertex's `u` and `v` for a point of the unit square, and returns the point with the rim added.
    Vec2 Map(Vec2 unit, Vertex& vertex) const {
        const Vec2 widened{Widened(unit.x, rim.x), Widened(unit.y, rim.y)};
        // Taken at the widened point, so the picture runs on into the rim at the same scale
        // instead of being stretched over it.
        vertex.u = origin.x + extent.x * widened.x;
        vertex.v = origin.y + extent.y * widened.y;
        return widened;
    }
};

platform::Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Painter::Begin(int width, int height, Atlas* frameAtlas) {
    list.width = width;
    list.height = height;
    list.uploads.clear();
    list.vertices.clear();
    list.indices.clear();
    list.calls.clear();
    list.repaint.clear();
    atlas = frameAtlas;
    // Comes after the size is set, as the scissor is made from it.
    ResetState();
}

// Goes back to plain screen pixels without clip, mask or perspective. Masks are popped rather than
// dropped, because a pop may add the call that takes the mask's marks out of the stencil again.
void Painter::ResetState() {
    while (!masks.empty()) PopMask();
    outerClips.clear();
    state = {.scissor = {0, 0, list.width, list.height}};
    focalLength = 0;
    SetTransform({});
}

void Painter::SetTransform(const Affine& localToScreen) {
    transform = localToScreen;
    const float squaredX = Dot(transform.x, transform.x);
    const float squaredY = Dot(transform.y, transform.y);
    // The geometric mean of the two axes' lengths, as one scale for a transform that may stretch
    // them differently: lengths 2 and 8 give the root of 16, which is 4.
    scale = std::sqrt(std::sqrt(squaredX * squaredY));
}

Vec2 Painter::ToScreen(Vec3 local) const {
    const Affine& t = transform;
    const float x = t.x.x * local.x + t.y.x * local.y + t.z.x * local.z + t.origin.x;
    const float y = t.x.y * local.x + t.y.y * local.y + t.z.y * local.z + t.origin.y;
    // Without perspective the transform leads straight to pixels. With it, x and y are distances
    // from the line of sight: at a focal length of 500, a point 2 to the right at depth 10 lands
    // 100 pixels right of the screen's centre.
    if (focalLength == 0) return {x, y};
    const float magnification = focalLength / std::max(t.Point(local).z, kNearestDepth);
    return {list.width * 0.5f + x * magnification, list.height * 0.5f + y * magnification};
}

// Pixels per local unit at this point's depth. Callers that pass the local origin use that one
// scale for the whole shape.
float Painter::ScaleAt(Vec3 local) const {
    return focalLength == 0 ? scale : scale * focalLength / std::max(transform.Point(local).z, kNearestDepth);
}

void Painter::DrawRect(const Rect& rect, Color color, Portion portion) {
    if (color.a > 0 && HasArea(rect.size)) AddPortion(rect, portion, {}, {.color = ToPixel(color)});
}

void Painter::DrawGradient(const Rect& rect, Color top, Color bottom) {
    for (const Vec2& unit : kUnitCorners) {
        AddVertex({.color = ToPixel(unit.y > 0 ? top : bottom)}, {rect.position + rect.size * unit, 0});
    }
    AddFan(kUnitCorners.size());
}

void Painter::DrawTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vertex model{.color = ToPixel(color)};
    for (const Vec3& corner : {a, b, c}) AddVertex(model, corner);
    AddFan(3);
}

void Painter::DrawBox(const Rect& rect, const BoxStyle& style, Portion portion) {
    const float pixels = ScaleAt({});
    const bool shows = style.color.a > 0 || (style.bottomColor && style.bottomColor->a > 0);
    if (!shows || !HasArea(rect.size) || pixels < kTiny) return;

    // The shader fades an edge over one unit, so a soft box is simply measured in larger units than pixels.
    const float units = pixels / std::max(style.softness * pixels, 1.0f);
    // At 2 pixels per local unit and a softness of 4, `units` is 2 / 8 = 0.25, so the fade of one
    // unit covers 4 local units, or 8 pixels.
    const Vec2 half{rect.size.x * units / 2, rect.size.y * units / 2};
    // No more than half the shorter side, or the round corners would overlap.
    const float radius = Clamp(style.radius * units, 0.0f, std::min(half.x, half.y));
    const Vertex model{.color = ToPixel(style.color),
                       .fill = Fill::RoundedBox,
                       .shape = {half.x, half.y, radius},
                       .stroke = style.stroke * units};
    // `u` and `v` hold the distance from the box's centre in these units. A rim of 0.5 / half, as
    // a share of 2 * half, comes to one unit on each side, which leaves the edge room to fade.
    const Patch patch{{-half.x, -half.y}, {2 * half.x, 2 * half.y}, {0.5f / half.x, 0.5f / half.y}};
    const std::size_t first = list.vertices.size();
    AddPortion(rect, portion, patch, model);

    if (!style.bottomColor) return;
    // Only the vertices just added are recoloured. Their `v` is the height above the centre, so
    // the points of a portion get the right mixture too.
    for (Vertex& vertex : std::span(list.vertices).subspan(first)) {
        vertex.color = ToPixel(Lerp(*style.bottomColor, style.color, InverseLerp(-half.y, half.y, vertex.v)));
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, Portion portion) {
    if (!sprite) return DrawRect(rect, color, portion);
    if (color.a <= 0 || !HasArea(rect.size) || scale < kTiny) return;
    AddPortion(rect, portion, PlaceSprite(sprite, rect.size), {.color = ToPixel(color), .fill = Fill::Texture});
}

// The corners go in the order of `kUnitCorners`: bottom left, top left, top right, bottom right.
// Without a sprite nothing is drawn here, unlike in the version that takes a rectangle.
void Painter::DrawSprite(const Sprite& sprite, std::span<const Vec2, 4> corners, Color color) {
    const Vec2 size{Distance(corners[0], corners[3]), Distance(corners[0], corners[1])};
    if (!sprite || color.a <= 0 || !HasArea(size)) return;
    AddQuad(corners, PlaceSprite(sprite, size), {.color = ToPixel(color), .fill = Fill::Texture});
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    const auto [left, bottom, right, top] = sprite.Border();
    if (left + bottom + right + top <= 0 || borderScale <= 0) return DrawSprite(sprite, rect, color);
    if (color.a <= 0 || !HasArea(rect.size) || scale < kTiny) return;

    const Vec2 size = sprite.Size();
    // Borders shrink evenly when the rectangle is too small for them: 10 and 10 in a width of 12
    // allow a scale of at most 0.6.
    const float fitted = std::min(
        {borderScale, rect.size.x / std::max(left + right, kTiny), rect.size.y / std::max(bottom + top, kTiny)});
    const Vec2 share = size * fitted / rect.size;  // of the rectangle that the unstretched sprite would cover
    const Patch patch = PlaceSprite(sprite, size * fitted);
    const auto columns = Cuts(left / size.x, right / size.x);
    const auto rows = Cuts(bottom / size.y, top / size.y);

    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    Vertex model{.color = ToPixel(color), .fill = Fill::Texture};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Integer division ties the first two cuts to the low edge and the last two to the
            // high one, so that only the middle stretches. A sprite 100 wide with borders of 20,
            // unscaled in a width of 400, has a share of 0.25: its inner cuts, 0.2 and 0.8, land
            // at 0.05 and 0.95, which is 20 from either end.
            const Vec2 corner(column / 2, row / 2);
            const Vec2 unit = corner + (patch.Map({columns[column], rows[row]}, model) - corner) * share;
            AddVertex(model, {rect.position + rect.size * unit, 0});
        }
    }
    // A cell is named by its lower left vertex in the grid of four by four; 3 and 7 are left out
    // because they end a row.
    for (const std::uint32_t cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        std::uint32_t* index = AddIndices(6);
        for (const std::uint32_t corner : {0, 4, 5, 0, 5, 1}) *index++ = first + cell + corner;
    }
}

void Painter::DrawGlyph(Glyph& glyph, std::span<const Vec2, 4> corners, Color color, float weight, float outline) {
    if (color.a <= 0 || glyph.width == 0 || glyph.height == 0) return;
    const float localWidth = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
    const float pixelsPerTexel = localWidth * ScaleAt({}) / static_cast<float>(glyph.width);
    if (pixelsPerTexel < kTiny) return;
    // The costly field is drawn only if the atlas does not hold it yet.
    if (atlas && !atlas->Holds(glyph.slot)) glyph.slot = atlas->Add(glyph.DrawField());

    // In texels. Very small text gives up some of its outline to keep the soft edge within the field.
    const float softEdge = std::min(0.5f / pixelsPerTexel, Glyph::kSpread - 1.0f);
    // At a quarter of a pixel per texel the soft edge takes 2 texels, so an outline of 0.2 ems, or
    // 12.8 texels, is cut to 11.
    const float grown = std::min((weight + outline) * Glyph::kTexelsPerEm, Glyph::kSpread - 1 - softEdge);
    // The fine channel reaches only 3 texels, so it serves only while the moved edge and its fade
    // stay under 2.
    const bool fine = grown + softEdge < Glyph::kFineSpread - 1;
    const float range = 2.0f * (fine ? Glyph::kFineSpread : Glyph::kSpread);
    // The slot begins with the field's margin, which is skipped to reach the letter's box.
    const Vec2 topLeft(glyph.slot.x + Glyph::kSpread, glyph.slot.y + Glyph::kSpread);
    // An outline reaches a pixel under the letter, or the background would shine through where the two meet.
    const float stroke = outline > 0 ? (grown - weight * Glyph::kTexelsPerEm) * pixelsPerTexel + 1 : 0;
    AddQuad(corners, Patch::InAtlas(topLeft, {glyph.width, glyph.height}, grown + softEdge),
            {.color = ToPixel(color),
             .fill = Fill::Glyph,
             .shape = {range * pixelsPerTexel, grown * pixelsPerTexel, fine ? 1.0f : 0.0f},
             .stroke = stroke});
}

// The vertices are copied without the transform and so must be in screen pixels already. Indices
// count from the geometry's own first vertex and are shifted to where it lands in the list.
void Painter::DrawGeometry(const Geometry& geometry) {
    if (geometry.indices.empty()) return;
    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    list.vertices.insert(list.vertices.end(), geometry.vertices.begin(), geometry.vertices.end());
    const std::size_t count = geometry.indices.size();
    const std::uint32_t* source = geometry.indices.data();
    std::uint32_t* target = AddIndices(count);
    for (std::size_t i = 0; i < count; ++i) target[i] = first + source[i];
}

// Tests the upright box around the four mapped corners, so a turned rectangle may pass without
// touching the clip.
bool Painter::MayShow(const Rect& local) const {
    // Seen in perspective, a corner behind the eye may throw the others anywhere.
    if (focalLength != 0) return true;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2& unit : kUnitCorners) {
        const Vec2 corner = ToScreen({local.position + local.size * unit, 0});
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    // A pixel of room, as a rasteriser may reach a pixel whose centre lies just outside a triangle.
    const platform::PixelRect& clip = state.scissor;
    return high.x + 1 > static_cast<float>(clip.x) && low.x - 1 < static_cast<float>(clip.x + clip.width) &&
           high.y + 1 > static_cast<float>(clip.y) && low.y - 1 < static_cast<float>(clip.y + clip.height);
}

// Narrows the current clip, never widens it. A rectangle wholly outside ends up empty: from 150 to
// 200 within 0 to 100, both sides are clamped to 100 and the width is 0.
void Painter::PushClip(const Rect& screenRect) {
    const platform::PixelRect outer = outerClips.emplace_back(state.scissor);
    const auto column = [&](float x) { return Clamp(RoundToInt(x), outer.x, outer.x + outer.width); };
    const auto row = [&](float y) { return Clamp(RoundToInt(y), outer.y, outer.y + outer.height); };
    const int left = column(screenRect.Min().x);
    const int bottom = row(screenRect.Min().y);
    state.scissor = {left, bottom, std::max(column(screenRect.Max().x) - left, 0),
                     std::max(row(screenRect.Max().y) - bottom, 0)};
}

// Each call needs an earlier `PushClip` that is still open, since `back` on an empty vector is
// undefined.
void Painter::PopClip() {
    state.scissor = outerClips.back();
    outerClips.pop_back();
}

void Painter::BeginMask(bool showShape) {
    state.stencil = Stencil::Increment;
    // The reference is the number of masks around this one. A first mask is drawn with 0, its
    // contents are tested against 1 after `EndMask`, and `PopMask` erases it with 1.
    state.stencilReference = static_cast<std::uint8_t>(masks.size());
    state.writesColor = showShape;
    const auto here = static_cast<std::uint32_t>(list.indices.size());
    masks.push_back({here, here});
}

void Painter::EndMask() {
    // Remembers which indices made the shape, so that `PopMask` can draw the same triangles again.
    masks.back().endIndex = static_cast<std::uint32_t>(list.indices.size());
    TestAgainstMasks();
}

void Painter::PopMask() {
    const Mask mask = masks.back();
    // Built before the mask leaves the stack, because the reference has to count it. The call
    // writes no colour and reuses the old indices, so nothing is added to the vertices.
    const platform::DrawState erase{state.scissor, Stencil::Decrement, static_cast<std::uint8_t>(masks.size()), false};
    if (mask.endIndex > mask.firstIndex)
        list.calls.push_back({erase, mask.firstIndex, mask.endIndex - mask.firstIndex});
    masks.pop_back();
    TestAgainstMasks();
}

// Lasts until a mask is begun, ended or popped, as each of these sets the stencil test anew.
void Painter::SetMaskInverted(bool inverted) {
    if (!masks.empty()) state.stencil = inverted ? Stencil::NotEqual : Stencil::Equal;
}

void Painter::TestAgainstMasks() {
    state.stencil = masks.empty() ? Stencil::Off : Stencil::Equal;
    state.stencilReference = static_cast<std::uint8_t>(masks.size());
    // `BeginMask` may have turned colour off for a hidden shape.
    state.writesColor = true;
}

void Painter::AddVertex(Vertex model, Vec3 local) {
    const Vec2 screen = ToScreen(local);
    model.x = screen.x;
    model.y = screen.y;
    list.vertices.push_back(model);
}

// Draws that follow each other in the same state share a call. The caller must fill all `count`
// places before asking for more, as a later `resize` may move the memory behind the pointer.
std::uint32_t* Painter::AddIndices(std::size_t count) {
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    if (list.calls.empty() || list.calls.back().state != state) list.calls.push_back({state, first, 0});
    list.calls.back().indexCount += static_cast<std::uint32_t>(count);
    list.indices.resize(first + count);
    return list.indices.data() + first;
}

// Joins the vertices added last.
void Painter::AddFan(std::size_t cornerCount) {
    // Five corners make 3 triangles and 9 indices. A fan from one corner suits convex outlines,
    // with the corners given in order around them.
    if (cornerCount < 3) return;
    const auto hub = static_cast<std::uint32_t>(list.vertices.size() - cornerCount);
    std::uint32_t* index = AddIndices(3 * (cornerCount - 2));
    for (std::uint32_t corner = 2; corner < cornerCount; ++corner) {
        *index++ = hub;
        *index++ = hub + corner - 1;
        *index++ = hub + corner;
    }
}

void Painter::AddQuad(std::span<const Vec2, 4> corners, const Patch& patch, const Vertex& model) {
    const Vec2* corner = corners.data();
    const float acrossX = corner[3].x - corner[0].x;
    const float acrossY = corner[3].y - corner[0].y;
    const float upX = corner[1].x - corner[0].x;
    const float upY = corner[1].y - corner[0].y;
    Vertex vertex = model;
    for (const Vec2& unit : kUnitCorners) {
        const Vec2 widened = patch.Map(unit, vertex);
        // The rim is a share of the quad's own sides, so it follows them when the quad is turned
        // or slanted: with a rim of 0.1 the top left corner moves 0.1 of the width back and 0.1 of
        // the height up.
        const float outX = widened.x - unit.x;
        const float outY = widened.y - unit.y;
        AddVertex(vertex, {corner->x + acrossX * outX + upX * outY, corner->y + acrossY * outX + upY * outY, 0.0f});
        ++corner;
    }
    AddFan(kUnitCorners.size());
}

void Painter::AddPortion(const Rect& rect, Portion portion, const Patch& patch, const Vertex& model) {
    // An empty portion stands for the whole rectangle.
    if (portion.empty()) portion = kUnitCorners;
    Vertex vertex = model;
    for (const Vec2& unit : portion) {
        const Vec2 widened = patch.Map(unit, vertex);
        AddVertex(vertex, {rect.position.x + rect.size.x * widened.x, rect.position.y + rect.size.y * widened.y, 0.0f});
    }
    AddFan(portion.size());
}

Painter::Patch Painter::PlaceSprite(const Sprite& sprite, Vec2 localSize) {
    // The empty patch has no rim, so sprites then cover just their own corners.
    if (!atlas) return {};
    const Vec2 stretch = localSize / sprite.Size();
    // The axis that is stretched more sets the detail: a 2 by 2 sprite drawn 4 by 6 asks for 3
    // times the pixels per local unit.
    const auto& [slot, extent] = sprite.Source().Place(*atlas, ScaleAt({}) * std::max(stretch.x, stretch.y));
    return Patch::InAtlas({slot.x, slot.y}, extent, kSpriteRim);
}

}  // namespace engine
