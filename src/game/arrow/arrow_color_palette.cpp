// The table and its lookups.
#include "game/arrow/arrow_color_palette.h"

#include <string>

#include "engine/base/color_formats.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace Varnholt {

const std::map<int, Color>& ArrowColorPalette::Colors() {
    static const std::map<int, Color> colors{
        {1, Color::Hex(0xE24224)},
        {2, Color::Hex(0x3D6BE9)},
        {3, Color::Hex(0x6CC132)},
        {4, Color::Hex(0xFFB71C)},
        {5, Color::Hex(0xAB51E2)},
        {6, Color::Hex(0xEE86A7)},
        {7, Color::Hex(0x4FC3DE)},
        {8, Color::Hex(0x19A45D)},
        {9, Color::Hex(0xE67228)},
        {10, Color::Hex(0x33FF33)},
        {11, Color::Hex(0xFF33CC)},
        {12, Color::Hex(0xFFFF33)},
        {13, {0.4f, 0.9f, 1}},
        {14, Color::Hex(0xFF9933)},
        {15, {0.485849f, 1, 0.953159f}},
        {16, {0.448113f, 1, 0.587988f}},
        {17, {0, 0.773585f, 0.0158114f}},
        {18, {0.964586f, 1, 0.278302f}},
        {19, Color::Hex(0xEE86A7)},
        {20, {0.817569f, 0.419811f, 1}},
        {21, {0.485849f, 1, 0.953159f}},
        {22, {1, 0.438679f, 0.438679f}},
        {23, Color::Hex(0x33FF33)},
        {24, {0.372642f, 0.424322f, 1}},
        {25, Color::Hex(0xFFD356)},
        {26, Color::Hex(0xFB6465)},
        {27, Color::Hex(0xF32A2B)},
        {28, {0.6f, 1, 0.9f}},
        {29, Color::Hex(0x99CCFF)},
        {30, {0.7f, 1, 0.4f}},
        {31, {1, 0.9f, 0.4f}},
        {32, {1, 0.5f, 0.9f}},
    };
    return colors;
}

Color ArrowColorPalette::GetColor(int id) {
    if (const auto found = Colors().find(id); found != Colors().end()) return found->second;
    Log::Warning("Color ID {} not found. Using white.", id);
    return Color::White;
}

Color ArrowColorPalette::HexToColor(std::string_view hex) {
    constexpr Color kMagenta{1, 0, 1, 1};
    // Empty text gives white without a warning, unlike text that can't be parsed, which gives
    // magenta.
    if (hex.empty()) return Color::White;
    // Makes E24224 and #E24224 parse alike.
    const std::string text = (hex.starts_with('#') ? "" : "#") + std::string(hex);
    if (const std::optional<Color> color = ParseHtmlColor(text)) return *color;
    Log::Warning("Invalid HEX color: {}", text);
    return kMagenta;
}

Color ArrowColorPalette::GetRandomColor() {
    if (Colors().empty()) {
        Log::Warning("Color dictionary is empty. Returning white.");
        return Color::White;
    }
    // The number is a position in the map, not an id: 0 leads to id 1 and 31 to id 32.
    return std::next(Colors().begin(), Random::Range(0, static_cast<int>(Colors().size())))->second;
}

}  // namespace Varnholt
