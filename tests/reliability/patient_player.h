// A player who knows nothing but what is on the screen, and always finds the way back to a level.
// If this player is stuck, so is a real one.
#pragma once

#include "support/player.h"

namespace test {

// From wherever the game is: closes what is open, waits for a life if need be, and wins one level.
// Ends on the completion page. Throws when that takes too long.
void FindALevelAndWinIt(Player& player);

// From anywhere in the menu: closes what is open until the home screen is clear.
void GoHome(Player& player);

}  // namespace test
