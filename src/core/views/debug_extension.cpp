/*
 * Puts a colour tag around messages and hands them to the engine's log. The logging methods that
 * take a colour as text pass it to Format, which brings it into tag form with NormalizeColor; the
 * one that takes a Color turns it into digits with ColorToHex first.
 */
#include "core/views/debug_extension.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace Varnholt::Framework {

void DebugExtension::Log(std::string_view message, std::string_view color) {
    engine::Log::Info(Format(message, color));
}

void DebugExtension::Log(std::string_view message, Color color) {
    LogError(message, ColorToHex(color));
}

void DebugExtension::LogWarning(std::string_view message, std::string_view color) {
    engine::Log::Warning(Format(message, color));
}

void DebugExtension::LogError(std::string_view message, std::string_view color) {
    engine::Log::Error(Format(message, color));
}

std::string DebugExtension::Format(std::string_view message, std::string_view color) {
    // Without a colour the message goes out with no tag at all.
    if (color.empty()) return std::string(message);
    return fmt::format("<color={}>{}</color>", NormalizeColor(color), message);
}

std::string DebugExtension::ColorToHex(Color color) {
    // Clamping keeps each channel within two digits: 0.2 gives 51, written "33", and 2.0 gives
    // "FF".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string DebugExtension::NormalizeColor(std::string_view color) {
    std::string text(color);
    if (text.starts_with('#')) return text;
    // Comes before the lower-casing, so digits keep their case: "FF0000" becomes "#FF0000", while
    // "Red" becomes "red".
    if (IsHex(text)) return '#' + text;
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool DebugExtension::IsHex(std::string_view value) {
    // The digits are read as unsigned char because isxdigit is undefined for negative values.
    return (value.size() == 6 || value.size() == 8) &&
           std::ranges::all_of(value, [](unsigned char digit) { return std::isxdigit(digit) != 0; });
}

}  // namespace Varnholt::Framework
