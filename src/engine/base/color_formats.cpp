/*
 * Makes colours from hue, saturation and value, and from text: a known name, or # with 3, 4, 6 or
 * 8 hex digits. The digits are read as one number, and their count decides how its bits are split.
 */
#include "engine/base/color_formats.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/math.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White},
    {"black", Color::Black},
    {"red", Color::Red},
    {"green", Color::Green},
    {"blue", Color::Blue},
    {"yellow", Color::Yellow},
    {"grey", Color::Gray},
    {"orange", Color::Hex(0xFF8000)},
    {"purple", Color::Hex(0xA020F0)},
};

// A digit over 15 equals the doubled digit over 255: 8/15 is 0x88/255.
Color FromShortHex(std::uint32_t rgb, float alpha) {
    return {(rgb >> 8 & 0xF) / 15.f, (rgb >> 4 & 0xF) / 15.f, (rgb & 0xF) / 15.f, alpha};
}

}  // namespace

Color ColorFromHsv(float hue, float saturation, float value) {
    const auto channel = [=](float hueOffset) {
        // At hue 0 the offsets 0, 2/3 and 1/3 give 1, 0 and 0: red.
        const float pure = Clamp01(std::abs(Repeat(hue + hueOffset, 1) * 6 - 3) - 1);
        return value * Lerp(1.f, pure, saturation);
    };
    return {channel(0), channel(2.f / 3), channel(1.f / 3)};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t number = 0;
    // Stops at the first character that is no hex digit. A bare # passes, but its length fails
    // below.
    if (std::from_chars(text.begin(), text.end(), number, 16).ptr != text.end()) return std::nullopt;
    switch (text.size()) {
        case 3: return FromShortHex(number, 1);
        // "#F008" splits into 0xF00 and 8: red with alpha 8/15.
        case 4: return FromShortHex(number >> 4, (number & 0xF) / 15.f);
        case 6: return Color::Hex(number);
        case 8: return Color::Hex(number >> 8, (number & 0xFF) / 255.f);
        default: return std::nullopt;
    }
}

}  // namespace engine
