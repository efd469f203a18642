// The home screen: the top bar, the level map with the play button, a column of tiles at each side, the bottom bar.
#pragma once

#include "scenes/economy/reward_flights.h"
#include "shell/features/main_menu_buttons.h"

namespace Varnholt {

// What the scene's other pieces attach to.
struct HomeScreen {
    Ref<SceneObject> leftTiles;
    Ref<SceneObject> rightTiles;
    Ref<Button> settingsButton;
    RewardFlightTargets flightTargets;
};

// A page: the canvas is the UIController's object.
HomeScreen BuildHomeScreen(SceneObject& canvas);

// A feature's entry, below the column's other tiles. The name is the button's; the badge starts hidden.
Ref<MainMenuButtons> BuildHomeTile(SceneObject& column, std::string name, std::string_view art,
                                   std::string_view caption);

}  // namespace Varnholt
