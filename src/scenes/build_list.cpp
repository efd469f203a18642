#include "scenes/build_list.h"

#include "engine/scene/scenes.h"
#include "scenes/game/game_scene.h"
#include "scenes/init/init_scene.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

void BuildSky() {
    kit::Backdrop(kit::RootCanvas("Sky"));
}

}  // namespace

// GameLoading knows the menu and the game by their places in this list.
void StartGame() {
    Scenes::Register("Init", BuildInitScene);
    Scenes::Register("Menu", BuildSky);
    Scenes::Register("Game", BuildGameScene);
    Scenes::Load("Init");
}

}  // namespace Varnholt
