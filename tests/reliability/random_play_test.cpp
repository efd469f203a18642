// Whatever a player does, the game logs no error, keeps its amounts sound and can still be played.
#include <gtest/gtest.h>

#include <algorithm>

#include "payments/purchases/iap_manager.h"
#include "reliability/instant_http.h"
#include "reliability/monkey.h"
#include "reliability/patient_player.h"
#include "support/payment_sandbox.h"
#include "support/puzzle.h"

namespace {

using namespace test;

constexpr std::string_view kConditions[] = {"Star", "Moves", "Time", "Moves_and_Time", "Star_and_Time"};
// Short rounds, because more random play often gets a stuck game going again.
constexpr int kRounds = Scaled(10);
// The brief value is given because the default of 1 would lie below the 5 that is the lower bound
// of each draw.
constexpr int kLongestRound = Scaled(140, 40);  // actions

// Takes its draws from the caller's dice, so one draw more or less here changes all later choices
// of the same seed.
TestOptions OptionsFor(std::uint32_t seed, std::string_view condition, Dice& dice) {
    const std::string settings =
        fmt::format(R"({{"game": {{"GameConstrain": "{}"}}, "monetization": {{"isShowAdsOnLevelComplete": {}}}}})",
                    condition, dice.Chance(0.3));
    // From -43200 to 50400 seconds, in whole hours.
    return {.settings = settings,
            .levels = FirstLevels().Path(),
            .seed = seed,
            .utcOffsetSeconds = dice.Between(-12, 14) * 3600};
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, LeavesAGameThatCanBeWon) {
    // A new player, the power-ups' arrival, a level with several boards, and the last level there is.
    constexpr int kStarts[] = {1, 1, 3, 5, 9, 12, 12, 32, 40};
    const std::vector<std::string_view> kTastes[] = {
        {},
        {"Play", "Next", "PU:"},
        {"Play", "Next", "Revive"},
        {"Play", "Replay", "Confirm", "Settings", "Menu"},
        {"Daily", "Piggy", "Claim", "Boards", "Lives", "Store", "Bundle"},
    };
    // Seeds are tied to the batch, and so is the condition below: batch 7 plays under 7 % 5 = 2,
    // which is "Time".
    ForEachSeed(GetParam(), Scaled(4), [&](std::uint32_t seed) {
        Dice dice(seed, 0);
        WatchedGame game(OptionsFor(seed, kConditions[GetParam() % std::size(kConditions)], dice), Errors::Forbidden);
        // The save is written before the first action. Level 1 needs none, since the data is then
        // left as a new player's.
        if (const int level = Pick(dice, kStarts); level > 1) SaveAtLevel(game.app.data, level);
        Monkey monkey(game, dice);
        for (int round = 0; round < kRounds; ++round) {
            monkey.favourites = Pick(dice, kTastes);
            monkey.Play(dice.Between(5, kLongestRound));
            // This is the real check of the round: it throws when the random actions have left a
            // state from which no level can be won.
            FindALevelAndWinIt(game);
            if (dice.Chance(0.3)) game.Restart(0, false);  // the usual way to the menu
        }
    });
}

// A full run has ten batches, two for each condition. A brief run has batch 0 alone, so it covers
// only "Star".
INSTANTIATE_TEST_SUITE_P(Batch, RandomPlay, testing::Range(0, Scaled(2 * std::size(kConditions))));

class RandomShopping : public testing::TestWithParam<int> {};

TEST_P(RandomShopping, LeavesAGameThatCanBeWon) {
    using enum sandbox::Scenario;
    // Pick draws by position, so a repeated entry weighs more: Page holds three of the fifteen
    // places and Complete two.
    constexpr sandbox::Scenario kScenarios[] = {Page,    Page,     Page,        Complete,       Complete,
                                                Pending, Declined, Refused,     RefusedButPaid, Browser,
                                                NotJson, WaitForm, RiskControl, WrongOrder,     ServerError};
    ForEachSeed(GetParam(), Scaled(3), [&](std::uint32_t seed) {
        Dice dice(seed, 1);
        PaymentSandbox server;
        TestOptions options = OptionsFor(seed, Pick(dice, kConditions), dice);
        engine::Json settings = engine::Json::Parse(server.Settings(options.settings));
        // Even batches turn isPayCenter on and odd ones turn it off, so the four batches of a full
        // run cover both twice.
        settings.Merge(
            engine::Json::Parse(fmt::format(R"({{"payment": {{"isPayCenter": {}}}}})", GetParam() % 2 == 0)));
        options.settings = settings.ToString();
        // Declared before the game, because the listener below holds it by reference and must not
        // outlive it. It is never reset, just as the orders are counted over the whole seed.
        int purchases = 0;
        options.onLaunch = [&purchases] {
            static_cast<platform::ScriptedHttp&>(*engine::Device().http).responder = FetchNow;
            Varnholt::IAPManager::PurchaseCompleted.Add([&purchases](Varnholt::ProductKeyType) { ++purchases; });
        };

        WatchedGame game(options, Errors::Expected);
        SaveAtLevel(game.app.data, 12);
        Monkey monkey(game, dice);
        monkey.favourites = {"Store", "Piggy", "AddCoins", "Buy:", "paypal", "cash_app", "Pay", "Input", "OnConfirm"};
        for (int round = 0; round < kRounds; ++round) {
            // Play comes in slices of ten, each with its own payment outcome and line speed. A
            // draw of 25 gives slices at 25, 15 and 5, so 30 actions in all.
            for (int actions = dice.Between(5, kLongestRound); actions > 0; actions -= 10) {
                server.Expect(Pick(dice, kScenarios));
                game.app.Http().holdAnswers = dice.Chance(0.25);  // a slow line
                monkey.Play(10);
            }
            // No further answers are held back while the player looks for a level to win.
            game.app.Http().holdAnswers = false;
            FindALevelAndWinIt(game);
            // At most, not equal: an order may be paid without the game having heard of it, but a
            // purchase without a paid order is a failure. The assertion leaves only this lambda,
            // and ForEachSeed then stops at the recorded failure.
            ASSERT_LE(purchases,
                      std::ranges::count(server.Orders(), sandbox::OrderState::Paid, &sandbox::Order::state));
            game.Restart(0, false);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Batch, RandomShopping, testing::Range(0, Scaled(4)));

}  // namespace
