/*
 * Draws a sprite's picture at about the width that the screen asks for and keeps it in the atlas.
 * Place picks a level, and unless the atlas still holds that level's slot, it calls the subclass's
 * Draw, premultiplies the pixels and adds them. SvgSource rasterises its document afresh for each
 * width, while PixelSource averages its pixels down. Both set the size in their constructor, and
 * the proportions of each drawing rest on it.
 */
#include "engine/render/sprite_source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

using platform::Picture;
using platform::Pixel;

// The numbers in one attribute of the document's root element.
std::vector<float> RootNumbers(std::string_view document, std::string_view attribute) {
    const std::size_t start = document.find("<svg");
    if (start == std::string_view::npos) return {};
    std::string root(document.substr(start, document.find('>', start) - start));
    std::replace_if(
        root.begin(), root.end(), [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');

    // The leading space keeps `width` from matching inside `stroke-width`; line breaks and tabs
    // have become spaces by now, so they count as well.
    const std::string key = " " + std::string(attribute) + "=";
    const std::size_t found = root.find(key);
    if (found == std::string::npos) return {};

    std::vector<float> numbers;
    const char* end = root.data() + root.size();
    // The extra one skips the opening quote. Parsing ends at the first thing that is no number,
    // such as the closing quote, so "100px" gives 100.
    for (const char* next = root.data() + found + key.size() + 1; next < end;) {
        if (*next == ' ') {
            ++next;
            continue;
        }
        float number = 0;
        const auto [rest, error] = std::from_chars(next, end, number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        next = rest;
    }
    return numbers;
}

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

// Weighted by alpha, so that the colour of transparent pixels doesn't bleed in.
Pixel Average(const Picture& picture, int left, int top, int right, int bottom) {
    Vec4 sum(0);
    for (int y = top; y < std::min(bottom, picture.height); ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = picture.At(x, y);
            // The fourth component adds up alpha itself, which later serves as the divisor for the
            // colours.
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * static_cast<float>(pixel.a);
        }
    }
    if (sum.w == 0) return {};
    const auto channel = [](float value) { return static_cast<std::uint8_t>(value + 0.5f); };
    // Counts the whole cell, even rows below the picture that the loop left out, so a partly
    // covered last row comes out more transparent.
    const auto area = static_cast<float>((right - left) * (bottom - top));
    return {channel(sum.x / sum.w), channel(sum.y / sum.w), channel(sum.z / sum.w), channel(sum.w / area)};
}

}  // namespace

const SpriteSource::Placement& SpriteSource::Place(Atlas& atlas, float pixelsPerUnit) {
    constexpr int kSmallestLevel = 3;
    const float longerSide = std::max(size.x, size.y);
    // The longer side gets 2^level texels: a sprite of 100 by 200 is 128 wide at level 8.
    const auto widthAt = [&](int level) {
        return Clamp(RoundToInt(static_cast<float>(1 << level) * size.x / longerSide), 1, GreatestWidth());
    };
    // Capped like widthAt; otherwise the loop would climb on through levels of equal width and
    // store the same drawing again.
    const float wantedWidth = std::min(size.x * pixelsPerUnit * atlas.Detail(), static_cast<float>(GreatestWidth()));
    // Stops at the first level that is wide enough, so drawings are mostly shrunk on screen: a
    // square sprite that wants 150 texels passes 128 and takes 256.
    int level = kSmallestLevel;
    while (level + 1 < kLevelCount && static_cast<float>(widthAt(level)) < wantedWidth) ++level;

    Placement& placement = levels[level];
    if (!atlas.Holds(placement.slot)) {
        Picture picture = Draw(widthAt(level));
        for (Pixel& pixel : picture.pixels) pixel = Premultiplied(pixel);
        // The exact height, where the picture has whole rows: 100 by 33 at a width of 128 covers
        // 42.24 of 43 rows. The minimum below matters for the single pixel that a failed SVG
        // gives.
        const float height = static_cast<float>(widthAt(level)) * size.y / size.x;
        placement = {atlas.Add(picture), {picture.width, std::min(height, static_cast<float>(picture.height))}};
    }
    return placement;
}

SvgSource::SvgSource(std::string text) : document(std::move(text)) {
    const auto box = RootNumbers(document, "viewBox");
    const auto width = RootNumbers(document, "width");
    const auto height = RootNumbers(document, "height");
    if (box.size() == 4) {
        size = {box[2], box[3]};
    } else if (!width.empty() && !height.empty()) {
        size = {width[0], height[0]};
    }

    const auto slices = RootNumbers(document, "data-border");
    // One number serves all four sides; any count but one or four leaves the border at zero.
    if (slices.size() == 1) border = {slices[0], slices[0], slices[0], slices[0]};
    if (slices.size() == 4) border = {slices[0], slices[1], slices[2], slices[3]};
}

Picture SvgSource::Draw(int width) const {
    if (auto picture = platform::RasteriseSvg(document, width)) return std::move(*picture);
    Log::Error("The picture \"{}\" can't be drawn", name);
    // The blank pixel takes a slot like any drawing, so the error isn't logged again while the
    // atlas holds it.
    return Picture(1, 1);
}

PixelSource::PixelSource(Picture pixels) : picture(std::move(pixels)) {
    size = {picture.width, picture.height};
}

Picture PixelSource::Draw(int width) const {
    if (width == picture.width) return picture;
    // Neighbouring cells share an edge, so no pixel is lost or counted twice: 10 pixels reduced to
    // 4 are cut at 0, 2, 5, 7 and 10. Rows use the same ratio, and the product is 64 bits wide so
    // that it can't overflow.
    const auto edge = [&](int index) { return static_cast<int>(std::int64_t{index} * picture.width / width); };
    Picture reduced(width, CeilToInt(static_cast<float>(width) * size.y / size.x));
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < width; ++x) reduced.At(x, y) = Average(picture, edge(x), edge(y), edge(x + 1), edge(y + 1));
    }
    return reduced;
}

}  // namespace engine
