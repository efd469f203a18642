// Orders that stay open across moved clocks, relaunches and a server that forgets them: the playtest program against
// the sandbox server, over real HTTP.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "support/loopback_server.h"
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
    // Buys the smallest coin pack by Cash App as often, each paid at once or left pending as the server is told to,
    // and comes back to the home screen after each. The orders' numbers.
    std::vector<std::string> BuyCoinsByCashApp(int times, Scenario scenario = Scenario::Pending) {
        std::vector<std::string> orders;
        for (int order = 0; order < times; ++order) {
            server->Expect(scenario);
            game->TapButton("Store");
            ChooseProduct(*game, "GoldSmall");
            game->TapButton("cash_app");
            if (scenario == Scenario::Pending) WaitForText("payment pending");
            if (scenario == Scenario::Complete) Claim(*game);
            orders.push_back(server->Orders().back().number);
            for (game->Do("wait 3"); !game->HasButton("Play"); game->Do("wait 1")) game->TapButton("Close");
        }
        return orders;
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

// How a save file is damaged between two launches.
struct SaveDamage {
    const char* name;
    std::string (*apply)(std::string sound);
};

class DamagedSave : public testing::TestWithParam<SaveDamage> {};

// A save file damaged between two launches still holds the order that was being paid: the next launch says once that
// the save was damaged, keeps what it could read, and asks about the order, which the server has paid meanwhile.
TEST_P(DamagedSave, StillYieldsItsOrderBeingPaidWhichIsGrantedOnceAndThePlayerIsToldOnce) {
    constexpr const char* kNotice = "could not be read in full";
    Sandboxed shop(6);
    const Json before = shop.Launch();
    shop.BuyCoinsLeftPending();
    shop.Quit();
    const std::string damaged = GetParam().apply(shop.data.Read("save").value());
    shop.data.Write("save", damaged);
    ASSERT_TRUE(shop.server->Settle(shop.server->Orders().back().number, sandbox::OrderState::Paid));

    shop.game.emplace(shop.data, std::vector<std::string>{"--config", shop.config});
    shop.game->WaitForError("save is damaged");
    const Json told = shop.game->WaitFor([kNotice](const Json& state) {
        return state["scene"] == "Menu" && state["texts"].ToString().find(kNotice) != std::string::npos;
    });
    EXPECT_EQ(told["level"], before["level"]);
    EXPECT_EQ(shop.data.Read("save.damaged"), damaged);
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

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSave,
    testing::Values(SaveDamage{"Cut40BytesShort", [](std::string sound) { return sound.substr(0, sound.size() - 40); }},
                    // One letter of the name under which the record keeps its entries.
                    SaveDamage{
                        "EntriesMemberRenamed",
                        [](std::string sound) { return sound.replace(sound.find("saveObjects"), 11, "saveObjectz"); }}),
    [](const auto& info) { return std::string(info.param.name); });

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

// The sandbox behind a server of the test's own, which holds back its answers about the orders it is given, as a
// slow or silent server does. Whatever else is asked is answered as the sandbox answers it.
struct HeldBack {
    std::mutex mutex;
    std::set<std::string> held;
    double seconds = 0;
    LoopbackServer front{[this](const ServedRequest& request) {
        ServedReply reply = Forward(request, shop->server->Url());
        const std::lock_guard lock(mutex);
        for (const char* name : {"order_no", "order_id"}) {
            if (held.contains(request.Parameter(name))) reply.delaySeconds = seconds;
        }
        return reply;
    }};
    std::optional<Sandboxed> shop;

    explicit HeldBack(bool isPayCenter) {
        shop.emplace(
            4, fmt::format(R"({{"payment": {{"payCenterUrl": "{}", "isPayCenter": {}}}}})", front.Url(), isPayCenter));
    }
    void Hold(std::vector<std::string> orders, double heldSeconds) {
        const std::lock_guard lock(mutex);
        held = {orders.begin(), orders.end()};
        seconds = heldSeconds;
    }
    // The questions asked about the order.
    long TimesAsked(const std::string& order) { return static_cast<long>(QuestionsAbout(order).size()); }
    std::vector<ServedRequest> QuestionsAbout(const std::string& order) {
        std::vector<ServedRequest> asked;
        std::ranges::copy_if(front.Requests(), std::back_inserter(asked), [&order](const ServedRequest& request) {
            return request.Parameter("order_no") == order || request.Parameter("order_id") == order;
        });
        return asked;
    }
    // The player's id that the last launch of a payment at the pay centre carried.
    std::string LastLaunchersId() {
        const std::vector<ServedRequest> asked = front.Requests();
        const auto launch = std::ranges::find_if(asked.rbegin(), asked.rend(), [](const ServedRequest& request) {
            return request.path.find("/payments/") != std::string::npos;
        });
        return launch == asked.rend() ? "" : launch->Parameter("app_user_id");
    }
};

// Waits for the popup that shows what a grant brought, and takes it.
void TakeGrant(PlaytestProcess& game, double limitSeconds = 20) {
    game.WaitFor([](const Json& state) { return state["buttons"].ToString().find("\"Claim\"") != std::string::npos; },
                 limitSeconds);
    Claim(game);
}

struct Round {
    const char* name;
    bool isPayCenter;
    int orders;             // left being paid
    double seconds;         // that the server takes to answer about each
    bool isByPage = false;  // the new coin pack is paid on the payment page, not by Cash App at once
};

void PrintTo(const Round& round, std::ostream* out) {
    *out << round.name;
}

class ASlowRound : public testing::TestWithParam<Round> {};

// Orders left being paid, about which the server answers slowly or never: the player comes back to the game, which
// starts a round of questions about them, and buys a coin pack by Cash App, paid at once, or on the PayPal page. The
// checkout's question, or the page's, goes ahead of the round's, and is answered before the server could have
// answered even one of the round's. The
// round's question that gave way left its order as it was: a later round asks again, and grants it once paid.
TEST_P(ASlowRound, HoldsNoQuestionThatThePlayerWaitsFor) {
    constexpr auto kBound = std::chrono::seconds(7);  // less than any answer that the round waits for
    const Round& round = GetParam();
    HeldBack server(round.isPayCenter);
    Sandboxed& shop = *server.shop;
    shop.Launch();
    PlaytestProcess& game = *shop.game;
    const std::vector<std::string> orders = shop.BuyCoinsByCashApp(round.orders);
    const int coins = shop.Coins();
    server.Hold(orders, round.seconds);
    shop.ComeBack();
    ASSERT_EQ(server.TimesAsked(orders.front()), 2);  // the round's question is on its way

    game.TapButton("Store");
    ChooseProduct(game, "GoldSmall");
    if (round.isByPage) {
        game.TapButton("paypal");
        game.WaitForButton("Pay");
    } else {
        shop.server->Expect(Scenario::Complete);
    }
    const auto tapped = std::chrono::steady_clock::now();
    game.TapButton(round.isByPage ? "Pay" : "cash_app");
    game.WaitFor([](const Json& state) { return state["buttons"].ToString().find("\"Claim\"") != std::string::npos; },
                 60);
    EXPECT_LT(std::chrono::steady_clock::now() - tapped, kBound);
    Claim(game);
    EXPECT_EQ(shop.Coins(), coins + 500);
    EXPECT_EQ(CountIn(game.StandardError(), "OnChargeFailed"), 0);

    server.Hold({}, 0);
    for (const std::string& order : orders) ASSERT_TRUE(shop.server->Settle(order, sandbox::OrderState::Paid));
    game.Do(fmt::format("wait {}", std::min(round.seconds, 20.0) * round.orders));  // the round goes on to its end
    shop.ComeBack();
    // Each grant shows what it brought, on a popup or in the coins.
    const int paid = coins + 500 * (round.orders + 1);
    for (int look = 0; look < 60 && shop.Coins() < paid; ++look) {
        game.HasButton("Claim") ? Claim(game) : void(game.Do("wait 1"));
    }
    EXPECT_EQ(shop.Coins(), paid);
    EXPECT_EQ(CountIn(game.StandardError(), "OnChargeFailed"), 0);
    shop.Quit();
}

INSTANTIATE_TEST_SUITE_P(Rounds, ASlowRound,
                         testing::Values(Round{"ThreeOrders8sEachAtThePayCentre", true, 3, 8},
                                         Round{"OneNeverAnsweredAtThePayCentre", true, 1, 600},
                                         Round{"OneNeverAnsweredAtTheGameServer", false, 1, 600},
                                         Round{"EightOrders5sEachThenThePageAtThePayCentre", true, 8, 5, true},
                                         Round{"OneNeverAnsweredThenThePageAtTheGameServer", false, 1, 600, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four orders left being paid, of which the server pays the third and never answers about the others. The next launch
// asks about each in turn, gives a silent one up after one try of a few seconds, and grants the paid one within a
// minute: a silent server holds no paid order back for long. The round goes on to the fourth, and a later one asks
// again about those that got no answer.
class SilentOrders : public testing::TestWithParam<bool> {};

TEST_P(SilentOrders, HoldNoPaidOrderBackForLong) {
    HeldBack server(GetParam());
    Sandboxed& shop = *server.shop;
    shop.Launch();
    const std::vector<std::string> orders = shop.BuyCoinsByCashApp(4);
    const int coins = shop.Coins();
    shop.Quit();
    server.Hold({orders[0], orders[1], orders[3]}, 600);
    ASSERT_TRUE(shop.server->Settle(orders[2], sandbox::OrderState::Paid));
    std::vector<long> asked;
    for (const std::string& order : orders) asked.push_back(server.TimesAsked(order));

    const auto launched = std::chrono::steady_clock::now();
    shop.Launch();
    PlaytestProcess& game = *shop.game;
    TakeGrant(game, 120);
    EXPECT_LT(std::chrono::steady_clock::now() - launched, std::chrono::seconds(60));
    EXPECT_EQ(shop.Coins(), coins + 500);
    for (int order = 0; order < 3; ++order) EXPECT_EQ(server.TimesAsked(orders[order]), asked[order] + 1);

    game.WaitFor([&](const Json&) { return server.TimesAsked(orders[3]) == asked[3] + 1; }, 30);
    game.Do("wait 20");  // longer than the round waits for an answer
    shop.ComeBack();
    game.WaitFor([&](const Json&) { return server.TimesAsked(orders[0]) == asked[0] + 2; }, 10);
    EXPECT_EQ(shop.Coins(), coins + 500);
    EXPECT_EQ(CountIn(game.StandardError(), "OnChargeFailed"), 0);
    shop.Quit();
}

INSTANTIATE_TEST_SUITE_P(EitherServer, SilentOrders, testing::Bool(),
                         [](const auto& info) { return info.param ? "PayCentre" : "GameServer"; });

// The pay centre files an order under the player who opened it. A player's id, kept with the preferences, is made anew
// once they are lost: an order opened under the old one is still asked about under it, and granted once paid, while a
// new order is opened, and asked about, under the new one.
TEST(APlayersNewId, LeavesTheOrdersOpenedUnderTheOldOneAskedAboutUnderIt) {
    HeldBack server(true);
    Sandboxed& shop = *server.shop;
    const int coins = shop.Launch()["coins"].AsInt();
    shop.BuyCoinsLeftPending();
    const std::string order = shop.server->Orders().back().number;
    const std::string opener = server.LastLaunchersId();
    ASSERT_FALSE(opener.empty());
    shop.Quit();
    ASSERT_TRUE(std::filesystem::remove(shop.data.PathOf("preferences.json")));
    ASSERT_TRUE(shop.server->Settle(order, sandbox::OrderState::Paid));

    // Granted at launch, maybe before the home screen has settled.
    PlaytestProcess& game = shop.game.emplace(shop.data, std::vector<std::string>{"--config", shop.config});
    TakeGrant(game);
    WaitForHome(game);
    EXPECT_EQ(shop.Coins(), coins + 500);
    shop.BuyCoinsByCashApp(1, Scenario::Complete);
    const std::string renewed = server.LastLaunchersId();
    EXPECT_EQ(shop.Coins(), coins + 1000);
    shop.Quit();

    const std::vector<ServedRequest> asked = server.QuestionsAbout(order);
    ASSERT_GE(asked.size(), 2);
    for (const ServedRequest& question : asked) EXPECT_EQ(question.Parameter("app_user_id"), opener);
    const std::vector<ServedRequest> askedNew = server.QuestionsAbout(shop.server->Orders().back().number);
    ASSERT_THAT(askedNew, testing::SizeIs(1));
    EXPECT_EQ(askedNew[0].Parameter("app_user_id"), renewed);
    if (renewed == opener) GTEST_SKIP() << "the new id happens to be the old one, which shows nothing";
}

}  // namespace
