// Buying as a player does: through the store, the deposit screen and the card form.
#pragma once

#include "support/player.h"

namespace test {

// Scrolls the open store until the product's button is in reach, taps it and waits for the deposit screen.
void ChooseProduct(Player& player, std::string_view key);
// From the deposit screen: opens the card form and fills in every field.
void FillInCard(Player& player, std::string_view number, std::string_view date = "12/30");
// Takes what the claim popup shows, and waits until it has gone.
void Claim(Player& player);

}  // namespace test
