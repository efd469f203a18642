// The game's scenes, in the order of their build indices: Init, Menu, Game.
#pragma once

namespace Varnholt {

// Registers the scenes with a running application and has the first one load in the next frame.
void StartGame();

}  // namespace Varnholt
