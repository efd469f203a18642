// Playing the puzzle as a player does, by taps on what `state` shows, and starting a test at a given level.
#pragma once

#include "game/flow/level_save.h"
#include "support/player.h"

namespace test {

inline constexpr std::string_view kDailyRecordFile = "dailyrewards/dailyrewards_save.json";

// These replace the folder's save file: call them before the game's first frame. The player has just claimed the
// first daily reward, so that its panel doesn't open by itself.
void WriteLevelSave(const TempFolder& data, const Varnholt::LevelSave& save);
// A player who has won every level before this one. From level 4 on the game opens on the menu.
void SaveAtLevel(const TempFolder& data, int levelNumber);

// For an application that has run no frame yet: goes straight into that level, and waits until it can be played.
void StartAtLevel(GameApp& app, int levelNumber);

// Until the home screen is at rest, closing whatever opens over it by itself. Returns the state.
engine::Json WaitForHome(Player& player);
// Until the Game scene is uncovered and its arrows have drawn themselves in. Returns the state.
engine::Json WaitForLevel(Player& player);
// Taps a button that leads into a level, such as "Next" or "Play", and waits for that level.
engine::Json TapIntoLevel(Player& player, std::string_view button);

// The heads of the arrows that would slide out now, and of those that would bounce back.
std::vector<engine::Vec2Int> FreeArrows(const engine::Json& state);
std::vector<engine::Vec2Int> BlockedArrows(const engine::Json& state);

// Taps the cell and gives the arrow a moment to move.
void TapArrow(Player& player, engine::Vec2Int head);
void ClearArrows(Player& player, int count);
// Each on another arrow, since only an arrow's first wrong tap counts. Throws when too few are blocked.
void TapWrongArrows(Player& player, int count);
// Clears every arrow and waits for the completion page.
void SolveBoard(Player& player);
// From the completion page, past whatever is announced over it, into the next level. Returns its state.
engine::Json GoToNextLevel(Player& player);

bool ShowsPage(const engine::Json& state, std::string_view page);
engine::Json WaitForPage(Player& player, std::string_view page, double limitSeconds = 20);

}  // namespace test
