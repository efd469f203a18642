// A button that pays, charges or grants does so once, however fast it is tapped again.
#include <gtest/gtest.h>

#include "economy/currency/currency_controller.h"
#include "economy/lives/lives_system.h"
#include "game/powerups/pu_controller.h"
#include "reliability/instant_http.h"
#include "reliability/patient_player.h"
#include "reliability/runs.h"
#include "reliability/watched_game.h"
#include "support/payment_sandbox.h"
#include "support/puzzle.h"

namespace {

using namespace Varnholt;
using namespace test;
using EventType = platform::WindowEvent::Type;

// One button under test. Outcome runs approach, which may be null to stay on the home screen, then
// taps thenTaps in order, and only then taps button itself.
struct Case {
    const char* button;
    // The way there from the home screen.
    void (*approach)(Player&);
    std::vector<const char*> thenTaps;
};

// GoogleTest finds this by its name and signature, and names the button when it prints a case.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.button;
}

void BeginLevel(Player& player) {
    TapIntoLevel(player, "Play");
    ClearArrows(player, 1);
}

void FailLevel(Player& player) {
    BeginLevel(player);
    TapWrongArrows(player, 3);
}

void OpenRefill(Player& player) {
    LivesSystem::TakeLife(2);
    player.TapButton("AddLives");
}

void OpenPowerUpOffer(Player& player) {
    BeginLevel(player);
    PUController::ResetPowerUp(PUType::Hammer);
    player.TapButton("PU:Hammer");
}

// 90000 seconds are 25 hours, so a whole day passes while the game is out of focus.
void OpenDailyReward(Player& player) {
    player.TapButton("Daily");
    for (const char* command : {"focus off", "skip-clock 90000", "focus on"}) player.Do(command);
}

const Case kCases[] = {
    {"Next", FindALevelAndWinIt},
    {"ReviveCoins", FailLevel},
    {"ConfirmReplay", FailLevel, {"Close"}},
    {"ConfirmQuit", BeginLevel, {"Settings", "Menu"}},
    {"RefillLives", OpenRefill},
    {"BuyPowerUp", OpenPowerUpOffer},
    {"DailyClaim", OpenDailyReward},
    {"Claim", OpenDailyReward, {"DailyClaim"}},
    {"Variation", nullptr, {"Boards"}},
    {"paypal", nullptr, {"Store", "Buy:GoldSmall"}},
};

// The last of that name: of the boards, it is the one that costs coins.
Vec2 RestingPlaceOf(Player& player, std::string_view name) {
    player.WaitForButton(name);
    player.Do("wait 2");
    const Json state = player.State();
    Vec2 point;
    for (const Json& button : state["buttons"].Items()) {
        if (button["name"] == name) point = {button["x"].AsInt(), button["y"].AsInt()};
    }
    return point;
}

// What the player owns after two fingers have tapped so many frames apart, or one finger alone.
Json Outcome(const Case& each, std::optional<int> framesApart) {
    // The server and the game are new on each call, so that two outcomes differ only by the taps.
    PaymentSandbox server;
    // Two completions are set up, one for each finger, so that a second order would show in the
    // count.
    for (int tap = 0; tap < 2; ++tap) server.Expect(sandbox::Scenario::Complete);
    WatchedGame game({.settings = server.Settings(), .levels = FirstLevels().Path()}, Errors::Forbidden);
    game.app.Http().responder = FetchNow;
    SaveAtLevel(game.app.data, 12);
    WaitForHome(game);
    CurrencyController::Set(CurrencyType::Coins, 5000);
    if (each.approach) each.approach(game);
    for (const char* button : each.thenTaps) game.TapButton(button);

    // Read once, before any tap: the second finger lands on the same spot even if the button has
    // moved or gone by then.
    const Vec2 point = RestingPlaceOf(game, each.button);
    const auto post = [&](EventType type, int finger) {
        game.app.Window().Post({.type = type, .position = point, .finger = finger});
    };
    // With framesApart 2 the first finger goes down in frame 0 and up in 1, the second down in 2
    // and up in 3. With 0 both go down and up together. With none the loop still runs frames 0 and
    // 1, and no frame equals an empty optional, so the second finger stays away.
    for (int frame = 0; frame <= framesApart.value_or(0) + 1; ++frame) {
        if (frame <= 1) post(frame == 0 ? EventType::TouchDown : EventType::TouchUp, 0);
        if (frame == framesApart) post(EventType::TouchDown, 1);
        if (frame - 1 == framesApart) post(EventType::TouchUp, 1);
        game.app.Step();
    }
    // Whatever the taps began must have played out before the balances are read.
    game.Do("wait 8");
    const Json state = game.State();
    return Json::Array({state["coins"], state["lives"], state["powerUps"], state["level"], server.Orders().size()});
}

class DoubleTap : public testing::TestWithParam<Case> {};

TEST_P(DoubleTap, CountsOnce) {
    if (!kIsFullRun) GTEST_SKIP() << "too slow without the optimiser";
    const Json once = Outcome(GetParam(), std::nullopt);
    // From both fingers in one frame, through the second landing as the first lifts, to a tap
    // twelve frames later.
    for (const int framesApart : {0, 1, 2, 6, 12}) {
        EXPECT_EQ(Outcome(GetParam(), framesApart), once) << framesApart << " frames apart";
    }
}

INSTANTIATE_TEST_SUITE_P(On, DoubleTap, testing::ValuesIn(kCases));

}  // namespace
