// The names of the two scenes that the player moves between.
#pragma once

#include <string_view>

#include "varnholt.h"

namespace Varnholt {

struct GameConsts {
    static constexpr std::string_view SCENE_GAME = "Game";
    static constexpr std::string_view SCENE_MENU = "Menu";
    static constexpr float kOverlayFade = 0.3f;  // seconds, before every change of scene
};

}  // namespace Varnholt
