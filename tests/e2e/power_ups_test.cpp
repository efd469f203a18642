// All five power-ups by real taps, through the playtest program.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/fixtures.h"
#include "support/puzzle.h"

namespace {

using engine::Json;
using namespace test;

size_t ArrowsLeft(Player& game) {
    return game.State()["board"]["arrows"].Items().size();
}

TEST(PowerUpBar, APlayerUsesAllFiveRunsOutBuysMoreAndKeepsTheStock) {
    const TempFolder data;
    SaveAtLevel(data, 10);
    const std::vector<std::string> onTimedBoard{
        "--levels", FixturePath("levels"), "--config",
        data.Write("config.json", R"({"game": {"GameConstrain": "Star_and_Time"}})")};
    Json stock;
    {
        PlaytestProcess game(data, onTimedBoard);
        WaitForHome(game);
        const Json start = TapIntoLevel(game, "Play");

        game.TapButton("PU:FreezeTimer");
        game.Do("wait 8");
        EXPECT_TRUE(game.HasText("00:20"));

        game.TapButton("PU:PreviewLine");
        game.TapButton("PU:Hammer");
        TapArrow(game, BlockedArrows(game.State()).at(0));
        game.Do("wait 1");
        EXPECT_EQ(ArrowsLeft(game), 6u);

        game.TapButton("PU:Magnet");
        game.Do("wait 2");
        EXPECT_EQ(ArrowsLeft(game), 1u);
        EXPECT_EQ(game.State()["movesLeft"], start["movesLeft"]);

        game.TapButton("PU:Hint");
        game.TapButton("PU:Hint");  // free, while its arrow still blinks
        EXPECT_EQ(game.State()["powerUps"]["Hint"], 2);
        for (int hint = 0; hint < 2; ++hint) {
            game.Do("wait 2.5");
            game.TapButton("PU:Hint");
        }
        EXPECT_EQ(game.State()["powerUps"]["Hint"], 0);
        game.TapButton("PU:Hint");
        game.TapButton("BuyPowerUp");
        game.Do("wait 1");
        EXPECT_EQ(game.State()["coins"].AsInt(), start["coins"].AsInt() - 60);

        stock = game.State()["powerUps"];
        EXPECT_EQ(stock, Json::Parse(R"({"FreezeTimer": 2, "Hint": 3, "Hammer": 2, "Magnet": 2, "PreviewLine": 2})"));
        SolveBoard(game);
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data, onTimedBoard);
    EXPECT_EQ(WaitForHome(game)["powerUps"], stock);
}

// A tap that hits no arrow, on the board just beside one or off the board, does nothing: the hammer stays selected
// for the arrow that the player meant, which the next tap smashes.
TEST(PowerUpBar, AMissKeepsTheHammerSelectedForTheArrowThatTheNextTapHits) {
    const TempFolder data;
    SaveAtLevel(data, 10);
    PlaytestProcess game(data, {"--levels", FixturePath("levels")});
    WaitForHome(game);
    const Json start = TapIntoLevel(game, "Play");
    game.TapButton("PU:Hammer");
    ASSERT_TRUE(game.HasText("Tap any arrow"));
    for (const char* miss : {"tap-cell 3 2", "tap 20 200"}) {
        game.Do(miss);
        game.Do("wait 0.5");
        EXPECT_TRUE(game.HasText("Tap any arrow")) << miss;
    }
    const Json missed = game.State();
    EXPECT_EQ(missed["board"], start["board"]);
    EXPECT_EQ(missed["movesLeft"], start["movesLeft"]);
    EXPECT_EQ(missed["powerUps"], start["powerUps"]);

    TapArrow(game, BlockedArrows(missed).at(0));
    game.Do("wait 1");
    const Json used = game.State();
    EXPECT_EQ(ArrowsLeft(game), start["board"]["arrows"].Items().size() - 1);
    EXPECT_EQ(used["powerUps"]["Hammer"].AsInt(), start["powerUps"]["Hammer"].AsInt() - 1);
    EXPECT_FALSE(game.HasText("Tap any arrow"));
}

// The video rewards' counts, spoiled between two launches: the next launch keeps the spoiled file aside and puts the
// counts back from the save file's copy, or, where the save has none (it is gone too), starts them afresh, and plays.
TEST(VideoCapFile, ThatIsDamagedIsPutBackOrKeptAsideAndTheGameStillStarts) {
    for (const bool isSaveKept : {true, false}) {
        SCOPED_TRACE(isSaveKept ? "with its copy in the save" : "without a save");
        const TempFolder data;
        {
            PlaytestProcess game(data);
            game.WaitForScene("Game");
            EXPECT_EQ(game.Finish(), 0);
        }
        const std::string sound = data.Read("powerup_data.json").value();
        const std::string damaged = sound.substr(0, sound.size() / 2);
        data.Write("powerup_data.json", damaged);
        if (!isSaveKept) std::filesystem::remove(data.PathOf("save"));

        PlaytestProcess game(data);
        game.Do("wait 3");
        const Json state = game.Send("state");
        EXPECT_EQ(state["scene"], "Game");
        EXPECT_EQ(state["level"], 1);
        EXPECT_EQ(game.Finish(), 0);  // the record files follow the save file, which a quit waits for
        EXPECT_EQ(data.Read("powerup_data.json.damaged"), damaged);
        if (isSaveKept) {
            EXPECT_EQ(state["errors"], Json::Parse("[]"));
            EXPECT_EQ(data.Read("powerup_data.json"), sound);
        } else {
            EXPECT_THAT(state["errors"].ToString(), testing::HasSubstr("powerup_data.json is unreadable"));
            EXPECT_TRUE(Json::TryParse(data.Read("powerup_data.json").value_or("")));
        }
    }
}

}  // namespace
