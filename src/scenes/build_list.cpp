#include "scenes/build_list.h"

#include "engine/scene/scenes.h"
#include "scenes/game/game_scene.h"
#include "scenes/init/init_scene.h"
#include "scenes/menu/menu_scene.h"

namespace Varnholt {

// GameLoading knows the menu and the game by their places in this list.
void StartGame() {
    Scenes::Register("Init", BuildInitScene);
    Scenes::Register("Menu", BuildMenuScene);
    Scenes::Register("Game", BuildGameScene);
    Scenes::Load("Init");
}

}  // namespace Varnholt
