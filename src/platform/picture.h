// Pictures in memory, and the file formats that they come from and go to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Rows run from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads the bytes of a PNG or JPEG file; nothing when they are neither.
std::optional<Picture> DecodePicture(std::string_view bytes);

// Draws a plain SVG document (no text, no filters) `width` pixels wide; nothing when it is malformed.
std::optional<Picture> RasteriseSvg(std::string_view document, int width);

// False when the file can't be written.
bool WritePng(const Picture& picture, const std::string& path);

}  // namespace platform
