// The daily ladder, the piggy bank and the coin bundles, through the playtest program with its clock moved on.
#include <gmock/gmock.h>

#include <filesystem>

#include "support/fixtures.h"
#include "support/payment_sandbox.h"
#include "support/puzzle.h"
#include "support/shopping.h"

namespace {

using namespace test;
using testing::HasSubstr;

constexpr int kDay = 24 * 3600;

std::int64_t Coins(Player& game) {
    return game.State()["coins"].AsInt();
}

// The extra second gives the game frames in which to notice the new time. It also counts on the
// clock, so a skip of 60 moves it by at least 61. Negative values turn the clock back.
void SkipClock(Player& game, int seconds) {
    game.Do(fmt::format("skip-clock {}", seconds));
    game.Do("wait 1");
}

// Wins the open level, and goes on into the next.
void Win(Player& game) {
    SolveBoard(game);
    TapIntoLevel(game, "Next");
}

// Menu leads straight home only while no arrow of the level has been cleared. After that the game
// asks for a confirmation, which is not answered here, so call it on a fresh board, as Win leaves
// it.
void GoHome(Player& game) {
    for (const char* button : {"Settings", "Menu"}) game.TapButton(button);
    WaitForHome(game);
}

// Must be called from the home screen with the bank on offer, and leaves the panel closed again.
void ExpectBank(Player& game, std::string_view contents) {
    game.TapButton("Piggy");
    game.WaitForButton("Close");
    EXPECT_TRUE(game.HasText(contents)) << game.State()["texts"].ToString();
    game.TapButton("Close");
}

TEST(DailyLadder, PaysOnceIn24HoursAndStartsAgainAfterItsBonus) {
    const TempFolder data;
    SaveAtLevel(data, 4);
    // The saved game is prepared with its ladder already dealt with. Removing the record makes the
    // first day due at launch.
    std::filesystem::remove(data.PathOf(kDailyRecordFile));
    PlaytestProcess game(data);
    game.WaitForButton("DailyClaim");

    // Coins for each day; a 0 stands for a day whose reward is something else, such as the hints
    // of the second day. The seventh pays its own 200 and the bonus of 500. Fourteen rounds go
    // through the week twice, so day 7 must pay 50 again.
    const int week[] = {50, 0, 100, 0, 100, 150, 200 + 500};
    for (int day = 0; day < 14; ++day) {
        SCOPED_TRACE(day);
        const std::int64_t coins = Coins(game);
        game.TapButton("DailyClaim");
        Claim(game);
        EXPECT_EQ(Coins(game), coins + week[day % 7]);

        // A minute before the next claim the countdown is down to its seconds. The skip adds a
        // second of waiting, so the text starts with 00:00: and not with 00:01:. The second skip
        // then passes the 24 hours.
        SkipClock(game, kDay - 60);
        EXPECT_TRUE(game.HasText("Come back in 00:00:"));
        EXPECT_FALSE(game.HasButton("DailyClaim"));
        SkipClock(game, 60);
    }
    EXPECT_EQ(game.Finish(), 0);
}

TEST(DailyLadder, TakesItsOfferBackWhenTheClockIsTurnedBack) {
    const TempFolder data;
    SaveAtLevel(data, 4);
    PlaytestProcess game(data, {"--now", "2026-03-07T12:00:00Z"});
    game.WaitForButton("DailyClaim");
    // The clock is changed while the game is in the background, as a player would do it. On its
    // return the game has to work out again what is due: two days earlier the offer does not
    // stand, so the panel stays open without its claim button.
    game.Do("focus off");
    SkipClock(game, -2 * kDay);
    game.Do("focus on");
    game.WaitForButton("Close");
    EXPECT_FALSE(game.HasButton("DailyClaim"));
}

// Found only at a claim, they would leave it half done; refused, they stop the game as its home screen loads.
TEST(DailyLadder, SettingsThatWouldBreakAClaimAreRefusedByFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rewards": []})", "config.json: dailyRewards.rewards: no day of rewards"},
        {R"({"RewardSets": [{"steps": [{"items": []}]}]})", "config.json: dailyRewards.RewardSets[0].steps: 1 step"},
    };
    for (const auto& [ladder, message] : cases) {
        SCOPED_TRACE(ladder);
        const TempFolder data;
        SaveAtLevel(data, 4);
        // The ladder goes in as an argument of format, so its own braces are left alone, while
        // those of the surrounding text have to be doubled.
        PlaytestProcess game(data,
                             {"--config", data.Write("config.json", fmt::format(R"({{"dailyRewards": {}}})", ladder))});
        // The command is answered with the message instead of a state. The same message must be in
        // the error output, and the exit code is 1, so the cause can be found either way.
        EXPECT_THAT(game.Send("wait 5").ToString(), HasSubstr(message));
        EXPECT_EQ(game.Finish(), 1);
        EXPECT_THAT(game.StandardError(), HasSubstr(message));
    }
}

// Each place the ladder can keep its record in, across three launches of the program.
class DailyLadderStore : public testing::TestWithParam<std::string> {};

TEST_P(DailyLadderStore, KeepsTheClaimUntilTheNextDay) {
    const TempFolder data;
    SaveAtLevel(data, 4);
    std::filesystem::remove(data.PathOf(kDailyRecordFile));
    const std::string config =
        data.Write("config.json", fmt::format(R"({{"MiniGameSetting": {{"SaveType": "{}"}}}})", GetParam()));
    std::int64_t coins = 0;
    {
        // The block ends the first program before the next one opens the same folder, so the claim
        // can reach it only through what was stored.
        PlaytestProcess game(data, {"--config", config});
        game.WaitForButton("DailyClaim");
        coins = Coins(game);
        game.TapButton("DailyClaim");
        Claim(game);
        EXPECT_EQ(Coins(game), coins + 50);
        EXPECT_EQ(game.Finish(), 0);
    }
    {
        PlaytestProcess game(data, {"--config", config, "--now", "2026-03-06T10:00:00Z"});
        EXPECT_EQ(WaitForHome(game)["coins"], coins + 50);
        game.TapButton("Daily");
        game.WaitForButton("Close");
        // The first launch claims at about noon on 5 March. At 10:00 the next day almost two hours
        // are left, hence 01:59, and at 12:30 the second day is due. That day pays two hints, so
        // the power-ups are compared and not the coins.
        EXPECT_TRUE(game.HasText("Come back in 01:59:")) << game.State()["texts"].ToString();
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data, {"--config", config, "--now", "2026-03-06T12:30:00Z"});
    const engine::Json before = game.WaitForButton("DailyClaim");
    game.TapButton("DailyClaim");
    Claim(game);
    EXPECT_EQ(game.State()["powerUps"]["Hint"], before["powerUps"]["Hint"].AsInt() + 2);
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DailyLadderStore, testing::Values("JsonBase", "PreferenceStore", "FrameworkSave"),
                         [](const auto& kind) { return kind.param; });

// A win puts 150 coins in the bank while it is on offer. Two wins give 300; of the three later
// ones just the middle one falls within an offer, so the bank ends at 300 + 150 = 450.
TEST(PiggyBank, FillsWheneverItIsOnOffer) {
    const TempFolder data;
    const std::vector<std::string> arguments{"--levels", FixturePath("levels")};
    SaveAtLevel(data, 11);
    {
        PlaytestProcess game(data, arguments);
        WaitForHome(game);
        TapIntoLevel(game, "Play");
        Win(game);
        Win(game);
        EXPECT_EQ(game.Finish(), 0);
    }
    PlaytestProcess game(data, arguments);
    WaitForHome(game);
    ExpectBank(game, "300/3000");

    // The offer ends under the open panel.
    game.TapButton("Piggy");
    game.WaitForButton("Close");
    // At 300 of 3000 the bank is not full, so it can be looked at but not bought.
    EXPECT_FALSE(game.HasButton("Buy:PiggyBank"));
    SkipClock(game, 3 * kDay);
    // Nobody taps Close here: the panel has to leave by itself when its offer ends, and its button
    // on the home screen goes with it.
    game.WaitForButton("Play");
    EXPECT_FALSE(game.HasButton("Piggy"));

    // The cooldown ends, and later the next offer, while the player stays in the levels.
    TapIntoLevel(game, "Play");
    // This win falls in the cooldown and adds nothing. Five days later the next one counts, and
    // after three more days the offer is over again, so the last win adds nothing either.
    Win(game);
    SkipClock(game, 5 * kDay);
    Win(game);
    SkipClock(game, 3 * kDay);
    Win(game);
    SkipClock(game, 5 * kDay);
    GoHome(game);
    ExpectBank(game, "450/3000");
}

// A player at a level, whose bank holds some coins, and a server to buy it from.
struct BankForSale {
    PaymentSandbox server;
    const TempFolder data;
    const std::string config;

    BankForSale(int level, int coinsStored, std::string_view overrides = "{}")
        : config(data.Write("config.json", server.Settings(overrides))) {
        SaveAtLevel(data, level);
        data.Write("piggybank.json", fmt::format(R"({{"coinsStored": {}}})", coinsStored));
    }
};

TEST(PiggyBank, BuyingItPaysOutWhatItHeldAndALargerOneFollows) {
    // The bank holds 150 more than its size of 3000. The purchase has to pay out all 3150, not
    // just the size.
    BankForSale shop(11, 3150);
    const TempFolder& data = shop.data;
    const std::string& config = shop.config;
    std::int64_t coins = 0;
    {
        PlaytestProcess game(data, {"--config", config});
        coins = WaitForHome(game)["coins"].AsInt();
        for (const char* button : {"Piggy", "Buy:PiggyBank", "paypal", "Pay"}) game.TapButton(button);
        Claim(game);
        EXPECT_EQ(game.WaitForButton("Play")["coins"], coins + 3150);
        EXPECT_FALSE(game.HasButton("Piggy"));
    }
    {
        // The new bank arrives between 11:00 and 13:00 on 12 March, a week after the purchase.
        // Until then the button is missing. The bank then starts empty, and its size has grown
        // from 3000 to 3600.
        PlaytestProcess game(data, {"--now", "2026-03-12T11:00:00Z"});
        EXPECT_EQ(WaitForHome(game)["coins"], coins + 3150);
        EXPECT_FALSE(game.HasButton("Piggy"));
    }
    PlaytestProcess game(data, {"--now", "2026-03-12T13:00:00Z"});
    WaitForHome(game);
    ExpectBank(game, "0/3600");
}

TEST(PiggyBank, OnceBoughtAtTheGameServerItCannotBeBoughtAgainEmpty) {
    const BankForSale shop(11, 3000, R"({"payment": {"isPayCenter": false}})");
    PlaytestProcess game(shop.data, {"--config", shop.config});
    const std::int64_t coins = WaitForHome(game)["coins"].AsInt();
    for (const char* button : {"Piggy", "Buy:PiggyBank", "paypal", "Pay"}) game.TapButton(button);
    Claim(game);
    EXPECT_EQ(Coins(game), coins + 3000);
    // The choice of payment has to be closed after the claim. If it stayed open, a second order
    // could be paid for a bank that is now empty.
    EXPECT_FALSE(game.HasButton("paypal"));
}

// Paid for by PayPal while the server answers pending twice: the panel holds its button back, and the late grant pays
// what the bank held when the order was opened, once.
TEST(PiggyBank, APendingPaymentHoldsTheBankBackAndPaysItOnceWhenItIsPaid) {
    BankForSale shop(20, 3000);
    PaymentSandbox& server = shop.server;
    PlaytestProcess game(shop.data, {"--config", shop.config});
    const std::int64_t coins = WaitForHome(game)["coins"].AsInt();
    // The scenario has to be set before the order is opened by the taps below. The server then
    // answers pending twice and paid from the third time on.
    server.Expect(sandbox::Scenario::PendingThenPaid, 2);
    for (const char* button : {"Piggy", "Buy:PiggyBank", "paypal"}) game.TapButton(button);
    game.WaitFor([](const engine::Json& state) {
        return state["texts"].ToString().find("payment pending") != std::string::npos;
    });
    game.Do("wait 1");

    EXPECT_TRUE(game.HasText("Pending")) << game.State()["texts"].ToString();
    EXPECT_FALSE(game.HasButton("Buy:PiggyBank"));
    game.Do("wait 20");  // the first round asks again, and the order is still pending
    EXPECT_EQ(server.Orders().back().timesAsked, 2);
    EXPECT_FALSE(game.HasButton("Buy:PiggyBank"));

    game.Do("wait 30");
    const engine::Json granted = game.WaitForButton("Claim");
    // The two texts must stand next to each other in the list, which ties the 3000 to the reward
    // and not to some other number on the screen.
    EXPECT_THAT(granted["texts"].ToString(), HasSubstr(R"("Your reward","3000")"));
    Claim(game);
    EXPECT_EQ(Coins(game), coins + 3000);
    EXPECT_EQ(engine::Json::Parse(*shop.data.Read("piggybank.json"))["purchasesCount"], 1);
    EXPECT_EQ(server.Orders().size(), 1U);
    // Another minute leaves room for further rounds of asking. A paid order that was still being
    // followed would offer its reward a second time and change the coins.
    game.Do("wait 60");
    EXPECT_FALSE(game.HasButton("Claim"));
    EXPECT_EQ(Coins(game), coins + 3000);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(CoinBundles, SellInTheStore) {
    const TempFolder data;
    SaveAtLevel(data, 11);
    PlaytestProcess game(data);
    const engine::Json before = WaitForHome(game);
    game.TapButton("Store");
    game.Do("wait 2");
    // The bundle lies further down the store, so the list is dragged up by 600 six times. The wait
    // after it lets the list come to rest, since a tap on a moving list could miss.
    for (int drag = 0; drag < 6; ++drag) game.Do("drag 12 800 12 200");
    game.Do("wait 2");
    game.TapButton("Bundle:Hammers");
    Claim(game);
    const engine::Json after = game.State();
    EXPECT_EQ(after["coins"], before["coins"].AsInt() - 180);
    EXPECT_EQ(after["powerUps"]["Hammer"], before["powerUps"]["Hammer"].AsInt() + 5);
}

}  // namespace
