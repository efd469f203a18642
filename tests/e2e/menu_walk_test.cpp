// Opens and leaves every screen, through the playtest program.
#include <gmock/gmock.h>

#include "support/puzzle.h"

namespace {

using engine::Json;
using namespace test;

// Besides waiting for the button, it checks that one page is open and no panel is left. The extra
// second lets a closing panel finish, since the button alone could show up earlier.
void ExpectHome(Player& game) {
    game.WaitForButton("Play");
    game.Do("wait 1");
    const Json state = game.State();
    EXPECT_EQ(state["pages"], Json::Parse(R"(["UIMainMenu"])"));
    EXPECT_EQ(state["panel"], Json());
    EXPECT_TRUE(game.HasText("Home"));
}

class MenuWalk : public testing::TestWithParam<const char*> {};

TEST_P(MenuWalk, EveryScreenOpensAndLeadsBackHome) {
    const TempFolder data;
    SaveAtLevel(data, 12);  // a level with several boards
    PlaytestProcess game(data, {"--size", GetParam()});
    WaitForHome(game);

    const struct {
        const char* button;
        const char* text;
    } screens[] = {
        {"Settings", "Vibration"}, {"Theme", "Arrow theme"},     {"Boards", "Pick a board"}, {"NoAds", "No more ads"},
        {"Store", "Starter pack"}, {"AddCoins", "Starter pack"}, {"Daily", "Come back in"},  {"Piggy", "0/3000"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.button);
        game.TapButton(screen.button);
        game.WaitForButton("Close");
        game.Do("wait 1");
        EXPECT_TRUE(game.HasText(screen.text));
        // An open panel has to keep the home screen's buttons out of reach, so Play must be gone
        // until Close.
        EXPECT_FALSE(game.HasButton("Play"));
        game.TapButton("Close");
        ExpectHome(game);
    }

    // Skins gives a passing notice instead of a panel, so its text is read after half a second and
    // there is nothing to close.
    game.TapButton("Skins");
    game.Do("wait 0.5");
    EXPECT_TRUE(game.HasText("COMMING SOON"));
    ExpectHome(game);
    game.TapButton("Home");
    ExpectHome(game);
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuWalk, testing::Values("540x960", "540x1260", "768x1024"));

TEST(SettingsWalk, LeavingALevelCostsALifeOnlyOnceItIsUnderWay) {
    const TempFolder data;
    SaveAtLevel(data, 4);
    PlaytestProcess game(data);
    WaitForHome(game);
    const Json freshBoard = TapIntoLevel(game, "Play")["board"];

    game.TapButton("Settings");
    // No arrow has been cleared yet, so Replay starts at once, without a confirmation, and all
    // five lives remain.
    EXPECT_EQ(TapIntoLevel(game, "Replay")["lives"], 5);

    ClearArrows(game, 1);
    for (const char* button : {"Settings", "Sound", "Music", "Vibration", "Close"}) game.TapButton(button);
    game.Do("wait 0.5");
    // Clearing another arrow shows that the level can still be played after the switches were
    // tapped and the panel closed.
    ClearArrows(game, 1);
    for (const char* button : {"Settings", "Replay"}) game.TapButton(button);
    // With the level under way Replay asks first and costs a life, 5 to 4, but brings back the
    // same board. Quitting to the menu costs another, 4 to 3.
    const Json replayed = TapIntoLevel(game, "ConfirmReplay");
    EXPECT_EQ(replayed["board"], freshBoard);
    EXPECT_EQ(replayed["lives"], 4);

    ClearArrows(game, 1);
    for (const char* button : {"Settings", "Menu", "ConfirmQuit"}) game.TapButton(button);
    EXPECT_EQ(WaitForHome(game)["lives"], 3);
    for (const char* button : {"AddLives", "Close"}) game.TapButton(button);
    ExpectHome(game);
}

}  // namespace
