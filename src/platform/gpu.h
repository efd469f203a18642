// A frame as plain data (coloured triangles over one atlas texture), and the device that draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace platform {

// How a vertex's `u`, `v` and `shape` turn into coverage.
enum class Fill : std::uint32_t {
    Solid,
    Texture,     // u, v: atlas position
    RoundedBox,  // u, v: pixels from the centre; shape: half width, half height, corner radius
    Glyph,       // u, v: atlas position of a distance field; shape: pixels in its range, pixels of added weight,
                 // and 1 to read the field from red in place of alpha
};

// Positions are pixels from the bottom left. Colours are not premultiplied.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Pixel color;
    Fill fill = Fill::Solid;
    float shape[3] = {};
    float stroke = 0;  // boxes and glyphs: only this many pixels inside the edge are drawn; 0 fills
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The two that write change the stencil where it equals the reference, and skip nearly transparent pixels.
enum class Stencil : std::uint8_t { Off, Equal, NotEqual, Increment, Decrement };

struct DrawState {
    PixelRect scissor;  // from the bottom left
    Stencil stencil = Stencil::Off;
    std::uint8_t stencilReference = 0;
    bool writesColor = true;

    bool operator==(const DrawState&) const = default;
};

struct DrawCall {
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;

    bool operator==(const DrawCall&) const = default;
};

// Premultiplied pixels, or a distance field, that go into the atlas, and stay there, before the frame is drawn.
struct AtlasUpload {
    int x = 0;
    int y = 0;
    Picture picture;
};

inline constexpr int kAtlasSize = 2048;

struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<AtlasUpload> uploads;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCall> calls;
    // Where this list differs from the last one drawn, from the bottom left. A GPU that still holds that frame may
    // paint only these rectangles, drawing the whole list within them; empty paints everything.
    std::vector<PixelRect> repaint;
};

class Gpu {
public:
    virtual ~Gpu() = default;

    // Clears the target to black and draws the list into it, or only the list's `repaint` rectangles of it.
    virtual void Draw(const DrawList& list) = 0;
    // What the last `Draw` left in the target.
    virtual Picture ReadPixels() = 0;
};

}  // namespace platform
