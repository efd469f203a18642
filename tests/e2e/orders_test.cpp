// Orders that stay open across moved clocks, relaunches and a server that forgets them: the playtest program against
// the sandbox server, over real HTTP.
#include <gmock/gmock.h>

#include "support/payment_sandbox.h"
#include "support/puzzle.h"
#include "support/shopping.h"

namespace {

using engine::Json;
using sandbox::Scenario;
using namespace test;

constexpr const char* kAskedAgain = "Asking again about an order that is not settled";

long CountIn(const std::string& log, std::string_view line) {
    long count = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
}

// A player, and a sandbox that can be restarted on its port and keys; like the real one, it then knows no order.
struct Sandboxed {
    std::optional<PaymentSandbox> server{std::in_place};
    const TempFolder data;
    const std::string config;
    std::optional<PlaytestProcess> game;

    explicit Sandboxed(int level, std::string_view overrides = "{}")
        : config(data.Write("config.json", server->Settings(overrides))) {
        SaveAtLevel(data, level);
    }

    // Up to the home screen, past what it offers at launch.
    Json Launch(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {"--config", config});
        game.emplace(data, std::move(arguments));
        return WaitForHome(*game);
    }
    void Quit() { ASSERT_EQ(game->Finish(), 0); }
    void RestartServer() {
        const Json payment = Json::Parse(server->GameSettings())["payment"];
        const std::string url = payment["payCenterUrl"].AsText();
        const sandbox::Keys keys{payment["payCenterAppKey"].AsText(), payment["payCenterAppSecret"].AsText(),
                                 payment["authKey"].AsText(), payment["messageEncryptKey"].AsText()};
        server.reset();
        server.emplace(keys, std::stoi(url.substr(url.rfind(':') + 1)));
    }
    int Coins() { return game->State()["coins"].AsInt(); }
    void WaitForText(std::string_view text) {
        game->WaitFor([text](const Json& state) { return state["texts"].ToString().find(text) != std::string::npos; });
    }
    void ComeBack() {
        for (const char* command : {"focus off", "focus on", "wait 2"}) game->Do(command);
    }
    // Buys the smallest coin pack by a card whose payment the server calls pending.
    void BuyCoinsLeftPending() {
        game->TapButton("Store");
        ChooseProduct(*game, "GoldSmall");
        FillInCard(*game, "4000000000000200");
        game->TapButton("OnConfirm");
        WaitForText("payment pending");
    }
};

enum class ClockMove { SkippedWhileRunning, RelaunchedLater };

class ACardPaymentBeingPaid : public testing::TestWithParam<ClockMove> {};

// Only seconds of real time pass, however far the clock is moved: the order is still being paid, is kept, and is
// granted once when the server pays it.
TEST_P(ACardPaymentBeingPaid, OutlivesAClockMovedOn73HoursAndIsGrantedOnceWhenPaid) {
    Sandboxed shop(4);
    const int coins = shop.Launch()["coins"].AsInt();
    PlaytestProcess& game = *shop.game;
    shop.BuyCoinsLeftPending();
    EXPECT_EQ(shop.server->Orders().back().timesAsked, 1);

    if (GetParam() == ClockMove::SkippedWhileRunning) {
        game.Do("skip-clock 262800");
        shop.ComeBack();
    } else {
        shop.Quit();
        shop.Launch({"--now", "2026-03-08T13:00:00Z"});  // 73 hours after the purchase
    }
    // One more query, which finds it still being paid: nothing is dropped and nothing is said to have failed.
    EXPECT_EQ(shop.server->Orders().back().timesAsked, 2);
    EXPECT_EQ(CountIn(shop.game->StandardError(), "OnChargeFailed"), 0);
    EXPECT_EQ(shop.Coins(), coins);

    ASSERT_TRUE(shop.server->Settle(shop.server->Orders().back().number, sandbox::OrderState::Paid));
    shop.ComeBack();
    Claim(*shop.game);
    EXPECT_EQ(shop.Coins(), coins + 500);
    EXPECT_EQ(shop.server->Orders().back().timesAsked, 3);
    shop.ComeBack();
    shop.game->Do("wait 400");
    EXPECT_EQ(shop.server->Orders().back().timesAsked, 3);
    EXPECT_EQ(shop.Coins(), coins + 500);
    shop.Quit();
}

INSTANTIATE_TEST_SUITE_P(Either, ACardPaymentBeingPaid,
                         testing::Values(ClockMove::SkippedWhileRunning, ClockMove::RelaunchedLater));

// A save file cut short between two launches still holds the order that was being paid: the next launch says once that
// the save was damaged, keeps what it could read, and asks about the order, which the server has paid meanwhile.
TEST(DamagedSave, StillYieldsItsOrderBeingPaidWhichIsGrantedOnceAndThePlayerIsToldOnce) {
    constexpr const char* kNotice = "could not be read in full";
    Sandboxed shop(6);
    const Json before = shop.Launch();
    shop.BuyCoinsLeftPending();
    shop.Quit();
    const std::string sound = shop.data.Read("save").value();
    const std::string cut = sound.substr(0, sound.size() - 40);
    shop.data.Write("save", cut);
    ASSERT_TRUE(shop.server->Settle(shop.server->Orders().back().number, sandbox::OrderState::Paid));

    shop.game.emplace(shop.data, std::vector<std::string>{"--config", shop.config});
    shop.game->WaitForError("save is damaged");
    const Json told = shop.game->WaitFor([kNotice](const Json& state) {
        return state["scene"] == "Menu" && state["texts"].ToString().find(kNotice) != std::string::npos;
    });
    EXPECT_EQ(told["level"], before["level"]);
    EXPECT_EQ(shop.data.Read("save.damaged"), cut);
    shop.game->TapButton("Close");
    Claim(*shop.game);
    EXPECT_EQ(shop.Coins(), before["coins"].AsInt() + 500);
    EXPECT_EQ(shop.server->Orders().back().timesAsked, 2);
    EXPECT_FALSE(shop.game->HasText(kNotice));
    shop.Quit();

    const Json again = shop.Launch();
    EXPECT_FALSE(shop.game->HasText(kNotice));
    EXPECT_EQ(again["coins"].AsInt(), before["coins"].AsInt() + 500);
    EXPECT_EQ(again["level"], before["level"]);
    EXPECT_EQ(shop.server->Orders().back().timesAsked, 2);
    EXPECT_FALSE(shop.data.Read("save.damaged.2"));
    shop.Quit();
}

// A bank bought by PayPal while the server says pending, then forgotten by a restarted server: a year later the panel
// sells it again, its coins can be had, and the order is asked about until the game has seen its limit pass.
TEST(PiggyBank, AnOrderThatARestartedServerForgotHoldsTheBankBackNoMore) {
    Sandboxed shop(11, R"({"payment": {"pendingOrderHours": 1}})");
    shop.data.Write("piggybank.json", R"({"coinsStored": 3000})");
    shop.server->Expect(Scenario::Pending);
    const int coins = shop.Launch()["coins"].AsInt();
    for (const char* button : {"Piggy", "Buy:PiggyBank", "paypal"}) shop.game->TapButton(button);
    shop.WaitForText("payment pending");
    shop.game->Do("wait 1");
    EXPECT_TRUE(shop.game->HasText("Pending"));
    EXPECT_FALSE(shop.game->HasButton("Buy:PiggyBank"));
    shop.Quit();

    shop.RestartServer();
    shop.Launch({"--now", "2027-03-05T12:00:00Z"});
    EXPECT_EQ(CountIn(shop.game->StandardError(), kAskedAgain), 1);
    shop.Quit();
    // The bank's offer of that day had ended long before; the next begins after its pause.
    shop.Launch({"--now", "2027-03-11T12:00:00Z"});
    shop.game->TapButton("Piggy");
    shop.game->WaitForButton("Buy:PiggyBank");
    EXPECT_FALSE(shop.game->HasText("Pending"));
    EXPECT_TRUE(shop.game->HasText("3000")) << shop.game->State()["texts"].ToString();

    shop.server->Expect(Scenario::Complete);
    for (const char* button : {"Buy:PiggyBank", "paypal"}) shop.game->TapButton(button);
    Claim(*shop.game);
    EXPECT_EQ(shop.Coins(), coins + 3000);

    // The forgotten order is still asked about, on the back-off, until the game has run for an hour.
    shop.game->Do("wait 600");
    const long asked = CountIn(shop.game->StandardError(), kAskedAgain);
    EXPECT_GE(asked, 3);
    shop.game->Do("wait 3400");
    const long past = CountIn(shop.game->StandardError(), kAskedAgain);
    EXPECT_GT(past, asked);
    EXPECT_THAT(shop.game->StandardError(), testing::HasSubstr("is kept: dropped"));
    shop.ComeBack();
    shop.game->Do("wait 600");
    EXPECT_EQ(CountIn(shop.game->StandardError(), kAskedAgain), past);
    EXPECT_EQ(shop.Coins(), coins + 3000);
    shop.Quit();
}

}  // namespace
