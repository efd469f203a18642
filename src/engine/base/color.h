// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace engine {

// A colour made without arguments is opaque white, so multiplying by it changes nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // The shift binds before the mask: 0xFF8000 gives red 1, green 128/255 and blue 0. Bits
        // above the lowest 24 are ignored.
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators work on alpha like the other channels and do not clamp: White + White has 2 in
    // all four.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades as well as darkens: White * 0.5f is grey with alpha 0.5.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow;
};

// Defined after the struct, since Color is incomplete inside it; inline lets many sources include
// the header.
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};

}  // namespace engine
