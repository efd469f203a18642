// The colours and type sizes that every screen shares.
#pragma once

#include "engine/base/color.h"
#include "varnholt.h"

namespace Varnholt::kit {

inline constexpr Color kSkyTop = Color::Hex(0x5561AC);
inline constexpr Color kSkyBottom = Color::Hex(0x3D4785);
inline constexpr Color kInk = Color::Hex(0x232A52);           // text on cards; the bottom bar
inline constexpr Color kSoftInk = Color::Hex(0x666E9E);       // lesser text on cards
inline constexpr Color kIconInk = Color::Hex(0x3D4785);       // icons on cards
inline constexpr Color kShade = Color::Hex(0x232A52, 0.55f);  // pills and tracks on the sky
inline constexpr Color kLilac = Color::Hex(0x7681CB);         // quiet things on the sky
inline constexpr Color kMist = Color::Hex(0xC5CBF2);          // lesser text on the sky
inline constexpr Color kCard = Color::Hex(0xFFF8EA);
inline constexpr Color kWell = Color::Hex(0xF1E6D0);  // a recess in a card
inline constexpr Color kGo = Color::Hex(0x3DBE7B);
inline constexpr Color kAlert = Color::Hex(0xFF7361);
inline constexpr Color kGold = Color::Hex(0xFFC857);

// The side of a raised shape of that colour.
constexpr Color LipOf(Color face) {
    return {face.r * 0.78f, face.g * 0.78f, face.b * 0.76f, face.a};
}

inline constexpr float kTitleSize = 84;
inline constexpr float kHeadingSize = 60;
inline constexpr float kBodySize = 46;
inline constexpr float kCaptionSize = 38;

}  // namespace Varnholt::kit
