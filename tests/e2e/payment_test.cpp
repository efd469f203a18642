// Buying with money: the playtest program against the sandbox server, over real HTTP.
#include <gmock/gmock.h>

#include <fmt/chrono.h>

#include <csignal>

#include "support/loopback_server.h"
#include "support/payment_sandbox.h"
#include "support/puzzle.h"
#include "support/shopping.h"
#include "support/unwritable_folder.h"

namespace {

using engine::Json;
using sandbox::Scenario;
using testing::HasSubstr;
using testing::Not;
using namespace test;

constexpr int kSmallHeap = 500;

// A player on the menu, and a server to pay.
struct Shop {
    PaymentSandbox server;
    TempFolder data;
    TempFolder scratch;
    std::optional<PlaytestProcess> game;

    // At a level, with a piggy bank that holds `coinsStored` where it is given.
    explicit Shop(std::string_view overrides = "{}", int level = 4, std::optional<int> coinsStored = std::nullopt) {
        SaveAtLevel(data, level);
        if (coinsStored) data.Write("piggybank.json", fmt::format(R"({{"coinsStored": {}}})", *coinsStored));
        scratch.Write("config.json", server.Settings(overrides));
        Launch();
    }

    // Up to the first button that the player can tap.
    void Launch(std::string_view firstButton = "Play") {
        Start();
        game->WaitForButton(firstButton);
        game->Do("wait 2");
    }
    void Start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {"--config", scratch.PathOf("config.json")});
        game.emplace(data, std::move(arguments));
    }
    void Choose(std::string_view product) {
        game->TapButton("Store");
        ChooseProduct(*game, product);
    }
    void ReturnHome() {
        for (game->Do("wait 3"); !game->HasButton("Play"); game->Do("wait 1")) game->TapButton("Close");
    }
    int Coins() { return static_cast<int>(game->State()["coins"].AsInt()); }
};

constexpr const char* kPendingText = "payment pending";

struct Seen {
    bool toast = false;
    bool pending = false;
    bool error = false;
};

// Long enough for the address watch and a reply.
Seen Watch(Player& game) {
    Seen seen;
    for (int look = 0; look < 10; ++look) {
        game.Do("wait 0.25");
        const Json state = game.Do("state");
        seen.toast |= state["texts"].ToString().find("charge failed!") != std::string::npos;
        seen.pending |= state["texts"].ToString().find(kPendingText) != std::string::npos;
        seen.error |= !state["errors"].Items().empty();
    }
    return seen;
}

enum class Outcome { Granted, Pending, Toast, Nothing };

struct Payment {
    const char* name;
    Scenario scenario;
    std::string action;  // a button of the payment page, or "paid, closed", "browser" or "browser, unpaid"
    Outcome outcome;
    int timesAsked = 1;
    bool logsError = false;
    // Paid on the server afterwards: the order that the server named stayed open in the game, which grants it.
    bool isPaidLater = false;
};

using enum Outcome;

const std::vector<Payment> kEveryRoad = {
    {"paid on the page", Scenario::Page, "Pay", Granted},
    {"declined on the page", Scenario::Page, "Decline", Toast},
    {"cancelled on the page", Scenario::Page, "Cancel", Toast},
    {"page closed", Scenario::Page, "Close", Toast},
    {"page closed after paying", Scenario::Page, "paid, closed", Granted},
    {"paid at once", Scenario::Complete, "", Granted},
    {"declined at once", Scenario::Declined, "", Toast},
    {"pending", Scenario::Pending, "", Pending},
    {"refused", Scenario::Refused, "", Nothing, 0},
    {"server error", Scenario::ServerError, "", Nothing, 0},
    {"not JSON", Scenario::NotJson, "", Nothing, 0},
    {"no data", Scenario::NoData, "", Nothing, 0},
};
// A launch that says the charge is complete may have taken the money, so an answer that says nothing of the order
// reads as pending, as it does after a page (Store.AfterThePage...).
const std::vector<Payment> kWalletAtPayCenter = {
    {"another order", Scenario::WrongOrder, "", Pending},
    {"broken query", Scenario::BrokenQuery, "", Pending},
    {"unknown step", Scenario::UnknownStep, "", Nothing, 0, true},
};
const std::vector<Payment> kWalletAtGameServer = {
    {"held back", Scenario::RiskControl, "", Nothing, 0},
    {"no longer held back", Scenario::RiskExpired, "Pay", Granted},
};
const std::vector<Payment> kCard = {
    {"another order", Scenario::WrongOrder, "", Pending},
    {"broken query", Scenario::BrokenQuery, "", Pending},
    {"paid in the browser", Scenario::Browser, "browser", Granted},
    {"left in the browser", Scenario::Browser, "browser, unpaid", Toast},
    {"more fields wanted", Scenario::WaitForm, "", Toast, 0, false, true},
    {"refused but paid", Scenario::RefusedButPaid, "", Granted},
    {"unknown step", Scenario::UnknownStep, "", Nothing, 0},
    {"bad script", Scenario::BadScript, "Pay", Granted, 1, true},
};

struct Road {
    std::string channel;
    bool isPayCenter;

    bool IsCard() const { return channel == "credit_card"; }
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.channel << (road.isPayCenter ? "_pay_centre" : "_game_server");
}

Seen Act(Shop& shop, const std::string& action) {
    Player& game = *shop.game;
    const Seen first = Watch(game);
    if (action.empty()) return first;

    if (action == "browser" || action == "paid, closed") {
        shop.server.Settle(shop.server.Orders().back().number, sandbox::OrderState::Paid);
    }
    if (action.starts_with("browser")) {
        for (const char* command : {"focus off", "focus on", "wait 0.2", "focus off", "focus on"}) game.Do(command);
    } else {
        game.TapButton(action == "paid, closed" ? "Close" : action);
    }
    const Seen second = Watch(game);
    return {first.toast || second.toast, first.pending || second.pending, first.error || second.error};
}

// The text on a button, as the player sees it.
std::string TextOf(const Json& state, std::string_view button) {
    for (const Json& each : state["buttons"].Items()) {
        if (each["name"].AsText() == button) return each["text"].AsText();
    }
    return "(no such button)";
}

// A pending coin pack stays on sale in the store at its price, since paying for it again grants it again. The order
// is ended here, as failed, so that the next case has the server to itself; one that its server never answers about
// (it names another order, or can't be read) stays open in the game, asked about now and then.
void EndPending(Shop& shop) {
    Player& game = *shop.game;
    game.TapButton("Store");
    game.Do("wait 1");
    EXPECT_FALSE(game.HasText("Pending"));
    EXPECT_EQ(TextOf(game.State(), "Buy:GoldSmall"), "USD 0.99");
    if (!shop.server.Settle(shop.server.Orders().back().number, sandbox::OrderState::Failed)) {
        return shop.ReturnHome();
    }
    for (const char* command : {"focus off", "focus on"}) game.Do(command);
    game.WaitFor(
        [](const Json& state) { return state["texts"].ToString().find("charge failed!") != std::string::npos; });
    game.Do("wait 3");  // past the failure's toast
    shop.ReturnHome();
}

void Check(Shop& shop, const Road& road, const Payment& payment) {
    SCOPED_TRACE(payment.name);
    Player& game = *shop.game;
    const int coins = shop.Coins();
    const size_t orders = shop.server.Orders().size();
    shop.server.Expect(payment.scenario);

    shop.Choose("GoldSmall");
    if (road.IsCard()) FillInCard(game, "4111111111111111");
    game.TapButton(road.IsCard() ? "OnConfirm" : road.channel);
    const Seen seen = Act(shop, payment.action);
    EXPECT_EQ(seen.toast, payment.outcome == Toast);
    EXPECT_EQ(seen.pending, payment.outcome == Pending);
    EXPECT_EQ(seen.error, payment.logsError);

    // A paid or pending order closes the screen it began on, whichever back end it went through.
    const bool isGranted = payment.outcome == Granted;
    if (isGranted) Claim(game);
    const bool staysOpen = !isGranted && payment.outcome != Pending;
    EXPECT_EQ(game.HasButton("InputField_Number"), staysOpen && road.IsCard());
    EXPECT_EQ(game.HasButton("paypal"), staysOpen && !road.IsCard());

    shop.ReturnHome();
    EXPECT_EQ(shop.Coins() - coins, isGranted ? kSmallHeap : 0);
    ASSERT_EQ(shop.server.Orders().size(), orders + 1);
    EXPECT_EQ(shop.server.Orders().back().channel, road.channel);
    // An order that its server has not settled stays open, and may have been asked about again in the meantime.
    const bool isOpen = shop.server.Orders().back().IsOpen() || payment.scenario == Scenario::WrongOrder ||
                        payment.scenario == Scenario::BrokenQuery;
    if (isOpen) {
        EXPECT_GE(shop.server.Orders().back().timesAsked, payment.timesAsked);
    } else {
        EXPECT_EQ(shop.server.Orders().back().timesAsked, payment.timesAsked);
    }
    if (payment.outcome == Pending) EndPending(shop);
    if (payment.isPaidLater) {
        ASSERT_TRUE(shop.server.Settle(shop.server.Orders().back().number, sandbox::OrderState::Paid));
        for (const char* command : {"focus off", "focus on"}) game.Do(command);
        Claim(game);
        EXPECT_EQ(shop.Coins() - coins, kSmallHeap);
    }
}

class PaymentRoad : public testing::TestWithParam<Road> {};

TEST_P(PaymentRoad, GrantsWhatWasPaidOnceAndNothingElse) {
    const Road& road = GetParam();
    Shop shop(fmt::format(R"({{"payment": {{"isPayCenter": {}}}}})", road.isPayCenter));
    const auto& ownCases = road.IsCard() ? kCard : road.isPayCenter ? kWalletAtPayCenter : kWalletAtGameServer;
    for (const auto* cases : {&kEveryRoad, &ownCases}) {
        for (const Payment& payment : *cases) Check(shop, road, payment);
    }
    ASSERT_EQ(shop.game->Finish(), 0);

    const Json keys = Json::Parse(shop.server.GameSettings())["payment"];
    const std::string log = shop.game->StandardError();
    for (const std::string& secret : {keys["payCenterAppSecret"].AsText(), keys["authKey"].AsText(),
                                      std::string("4111111111111111"), std::string("function all")}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

INSTANTIATE_TEST_SUITE_P(All, PaymentRoad,
                         testing::Values(Road{"paypal", true}, Road{"cash_app", true}, Road{"credit_card", true},
                                         Road{"paypal", false}, Road{"cash_app", false}, Road{"credit_card", false}));

// Pay, find the order pending, and restart: the next launch asks again and settles it, once.
TEST(Store, AnOrderPendingAtARestartIsSettledByTheNextLaunchOnce) {
    const struct {
        Scenario scenario;
        bool isKilled;
        int coins;
    } orders[] = {{Scenario::PendingThenPaid, true, kSmallHeap}, {Scenario::PendingThenFailed, false, 0}};
    for (const bool isPayCenter : {true, false}) {
        Shop shop(fmt::format(R"({{"payment": {{"isPayCenter": {}}}}})", isPayCenter));
        for (const auto& order : orders) {
            SCOPED_TRACE(fmt::format("{} at the {}", order.isKilled ? "paid" : "failed",
                                     isPayCenter ? "pay centre" : "game server"));
            const int coins = shop.Coins();
            shop.server.Expect(order.scenario, 1);
            shop.Choose("GoldSmall");
            shop.game->TapButton("cash_app");
            EXPECT_TRUE(Watch(*shop.game).pending);
            EXPECT_FALSE(shop.game->HasButton("cash_app"));
            EXPECT_EQ(shop.server.Orders().back().timesAsked, 1);

            if (order.isKilled) {
                shop.game->Signal(SIGKILL);
                shop.game->Wait();
            } else {
                ASSERT_EQ(shop.game->Finish(), 0);
            }
            // A grant shows what it brought, as it does in the store.
            shop.Launch(order.coins > 0 ? "Claim" : "Play");
            if (order.coins > 0) Claim(*shop.game);
            EXPECT_EQ(shop.Coins(), coins + order.coins);
            EXPECT_EQ(shop.server.Orders().back().timesAsked, 2);

            ASSERT_EQ(shop.game->Finish(), 0);
            shop.Launch();
            shop.game->Do("wait 3");
            EXPECT_EQ(shop.Coins(), coins + order.coins);
            EXPECT_EQ(shop.server.Orders().back().timesAsked, 2);
        }
    }
}

// An order opened at one time and settled while the device clock was moved, either way, is still granted after one
// more query.
TEST(Store, NoMovedClockLosesAPaidOrder) {
    constexpr std::int64_t kOpened = 1798545600;  // 2026-12-29T12:00:00Z
    for (const int hours : {73, 71, -100}) {
        SCOPED_TRACE(fmt::format("{} h", hours));
        Shop shop;
        ASSERT_EQ(shop.game->Finish(), 0);
        shop.Start({"--now", "2026-12-29T12:00:00Z"});
        shop.game->TapButton("DailyClaim");  // a launch on a new day offers the day's reward first
        Claim(*shop.game);
        shop.ReturnHome();
        const int coins = shop.Coins();
        shop.server.Expect(Scenario::Pending);
        shop.Choose("GoldSmall");
        shop.game->TapButton("cash_app");
        EXPECT_TRUE(Watch(*shop.game).pending);
        ASSERT_EQ(shop.game->Finish(), 0);

        shop.server.Settle(shop.server.Orders().back().number, sandbox::OrderState::Paid);
        const std::time_t later = kOpened + std::int64_t{hours} * 3600;
        shop.Start({"--now", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(later))});
        shop.game->Do("wait 5");
        EXPECT_EQ(shop.Coins(), coins + kSmallHeap);
        EXPECT_EQ(shop.server.Orders().back().timesAsked, 2);
        ASSERT_EQ(shop.game->Finish(), 0);
    }
}

// Where the objects of that name are on the screen, as the playtest program reports them.
std::vector<engine::Rect> RectsOf(Player& game, std::string_view path) {
    std::vector<engine::Rect> rects;
    const Json reply = game.Do(fmt::format("rects {}", path));
    for (const Json& rect : reply["rects"].Items()) {
        rects.push_back(
            {{rect["x"].AsDouble(), rect["y"].AsDouble()}, {rect["width"].AsDouble(), rect["height"].AsDouble()}});
    }
    return rects;
}

// The notice that no payment was started lies on the face of its card, clear of the rim, and covers none of the
// controls that a tap reaches.
void ExpectNoticeInPlace(Player& game) {
    constexpr float kClearance = 2;  // pixels
    const std::vector<engine::Rect> notices = RectsOf(game, "CannotSave");
    const std::vector<engine::Rect> faces = RectsOf(game, "No_Main/Face");
    ASSERT_EQ(notices.size(), 1U);
    ASSERT_EQ(faces.size(), 1U);
    const engine::Rect& notice = notices[0];
    EXPECT_GE(notice.Min().x - faces[0].Min().x, kClearance);
    EXPECT_GE(notice.Min().y - faces[0].Min().y, kClearance);
    EXPECT_GE(faces[0].Max().x - notice.Max().x, kClearance);
    EXPECT_GE(faces[0].Max().y - notice.Max().y, kClearance);
    const Json state = game.Send("state");
    for (const Json& button : state["buttons"].Items()) {
        const std::string name = button["name"].AsText();
        for (const engine::Rect& rect : RectsOf(game, name)) EXPECT_FALSE(rect.Overlaps(notice)) << name;
    }
}

// On a real full disk the checkout says that it can't keep the order, and nothing reaches the server; once there is
// room, the same tap pays. The notice fits its card at every size, and leaves "Contact us" to be tapped.
TEST(Store, NoPaymentStartsOnAFullDisk) {
    Shop shop;
    PlaytestProcess& game = *shop.game;
    const int coins = shop.Coins();
    const std::string notice = "can't be saved on this device";
    // The save fails meanwhile and logs it, as it should: the state is read as it is.
    const auto shows = [&game](std::string_view text) {
        return game.Send("state").ToString().find(text) != std::string::npos;
    };
    shop.Choose("GoldSmall");
    for (const std::string_view size : {"540 960", "360 800", "540 1260", "768 1024", "1280 720"}) {
        SCOPED_TRACE(size);
        game.Do(fmt::format("resize {}", size));
        FillInCard(game, "4242424242424242");
        std::optional<UnwritableFolder> disk(std::in_place, shop.data.Path(), UnwritableFolder::Kind::Full);
        game.Do("tap-button OnConfirm");
        game.Do("wait 1");
        EXPECT_TRUE(shows(notice));
        ExpectNoticeInPlace(game);
        game.Do("tap-button Close");
        game.Do("wait 1");
        for (const char* channel : {"paypal", "cash_app", "credit_card"}) {
            game.Do(fmt::format("tap-button {}", channel));
            game.Do("wait 1");
            EXPECT_TRUE(shows(notice));
            EXPECT_FALSE(shows("InputField_Number"));
        }
        ExpectNoticeInPlace(game);
        EXPECT_TRUE(shows(R"("name":"Contact")"));
        disk.reset();
        game.Do("wait 6");
        game.Send("state");  // the failures of the full disk
    }
    EXPECT_THAT(shop.server.Orders(), testing::IsEmpty());

    shop.server.Expect(Scenario::Complete);
    FillInCard(game, "4242424242424242");
    game.TapButton("OnConfirm");
    Claim(game);
    EXPECT_EQ(shop.Coins(), coins + kSmallHeap);
    ASSERT_EQ(game.Finish(), 0);
    shop.Launch();
    EXPECT_EQ(shop.Coins(), coins + kSmallHeap);
}

// Scrolls the open store to its end, and tells whether the button was ever in reach on the way.
bool StoreOffers(Player& game, std::string_view button) {
    bool isSeen = false;
    for (int drag = 0; drag < 12; ++drag) {
        isSeen |= game.HasButton(button);
        game.Do("drag 12 700 12 560");
        game.Do("wait 1");
    }
    return isSeen;
}

// Paid on the page, and asked about after it, the order gets an answer that says nothing of it, on either back end: a
// code that the client keeps to itself, another error of the server's own, an HTTP error, a reply that isn't JSON, or
// one about another order. It is kept open: the checkout closes with the pending toast, the pack reads "Pending", and
// the next question grants it. (The game server's commit is tried five times where its answer is of no use.)
TEST(Store, AfterThePageAnAnswerThatSaysNothingOfTheOrderLeavesItPending) {
    const struct {
        bool isPayCenter;
        const char* answer;
        int answers = 1;
        Scenario scenario = Scenario::Page;
    } rows[] = {
        {false, "1119"},        {false, "1128"},
        {false, "1129"},        {false, "1130"},
        {false, "1204"},        {false, "1000"},
        {false, "1203"},        {false, "http_error", 5},
        {false, "not_json", 5}, {false, "another order", 0, Scenario::WrongOrder},
        {true, "503"},          {true, "http_error"},
        {true, "not_json"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("{} at the {}", row.answer, row.isPayCenter ? "pay centre" : "game server"));
        Shop shop(fmt::format(R"({{"payment": {{"isPayCenter": {}}}}})", row.isPayCenter));
        PlaytestProcess& game = *shop.game;
        const int coins = shop.Coins();
        sandbox::Expectation expectation{.scenario = row.scenario};
        if (row.answers > 0) expectation.firstAnswer = row.answer;
        expectation.oddAnswers = std::max(row.answers, 1);
        shop.server.Expect(expectation);
        shop.Choose("StarterPack");
        game.TapButton("paypal");
        if (row.scenario == Scenario::Page) game.TapButton("Pay");
        const Seen seen = Watch(game);
        EXPECT_TRUE(seen.pending);
        EXPECT_FALSE(seen.toast);
        EXPECT_FALSE(game.HasButton("paypal"));
        EXPECT_TRUE(game.HasText("Pending"));
        EXPECT_FALSE(game.HasButton("Buy:StarterPack"));
        EXPECT_EQ(shop.server.Orders().back().timesAsked, std::max(row.answers, 1));
        if (row.scenario == Scenario::WrongOrder) {
            ASSERT_EQ(game.Finish(), 0);
            continue;  // its server names another order for as long as it is asked
        }

        game.Do("wait 16");  // the first round
        Claim(game);
        EXPECT_EQ(shop.Coins(), coins + 1500);
        EXPECT_EQ(shop.server.Orders().size(), 1U);
        ASSERT_EQ(game.Finish(), 0);
    }
}

// The starter pack is owned once: not sold while its order is pending, nor after a later launch has granted it.
TEST(Store, AOnceOnlyPackIsNotSoldWhilePendingNorOnceALaunchHasGrantedIt) {
    Shop shop;
    const int coins = shop.Coins();
    shop.server.Expect(Scenario::PendingThenPaid, 1);
    shop.Choose("StarterPack");
    shop.game->TapButton("paypal");
    EXPECT_TRUE(Watch(*shop.game).pending);
    shop.game->Do("wait 1");
    // Quit before the next round would settle it: the store is still at the top, where the pack is.
    EXPECT_TRUE(shop.game->HasText("Pending"));
    EXPECT_FALSE(shop.game->HasButton("Buy:StarterPack"));
    ASSERT_EQ(shop.game->Finish(), 0);

    shop.Launch("Claim");
    Claim(*shop.game);
    EXPECT_EQ(shop.Coins(), coins + 1500);
    shop.game->TapButton("Store");
    EXPECT_FALSE(StoreOffers(*shop.game, "Buy:StarterPack"));
    EXPECT_FALSE(shop.game->HasText("Once only"));
    ASSERT_EQ(shop.game->Finish(), 0);
    EXPECT_EQ(shop.server.Orders().size(), 1U);
}

// Bought again while its first payment is pending, a coin pack is paid for and granted again, and so is the first
// payment once it is paid.
TEST(Store, ACoinPackPendingIsSoldAtItsPriceAndEachPaymentGrantsIt) {
    Shop shop;
    PlaytestProcess& game = *shop.game;
    const int coins = shop.Coins();
    shop.server.Expect(Scenario::Pending);
    shop.Choose("GoldSmall");
    game.TapButton("paypal");
    EXPECT_TRUE(Watch(game).pending);

    // The checkout has closed on the store.
    EXPECT_EQ(TextOf(game.State(), "Buy:GoldSmall"), "USD 0.99");
    shop.server.Expect(Scenario::Complete);
    ChooseProduct(game, "GoldSmall");
    game.TapButton("paypal");
    Claim(game);
    EXPECT_EQ(shop.Coins(), coins + kSmallHeap);

    shop.server.Settle(shop.server.Orders().front().number, sandbox::OrderState::Paid);
    for (const char* command : {"focus off", "focus on"}) game.Do(command);
    game.WaitForButton("Claim");
    Claim(game);
    EXPECT_EQ(shop.Coins(), coins + 2 * kSmallHeap);
    EXPECT_EQ(shop.server.Orders().size(), 2U);
    ASSERT_EQ(game.Finish(), 0);
}

// A once-only product's page is closed, so the checkout reports the payment failed, but the player had paid and the
// server says so a moment later: the next tap on the channel asks about that order first, grants it once, and pays
// nothing more. The piggy bank pays what it held.
TEST(Store, AOnceOnlyProductPaidThroughAClosedPageIsGrantedOnceWhenThePlayerPaysAgain) {
    const struct {
        const char* product;
        bool isPayCenter;
        int coins;
    } rows[] = {{"StarterPack", true, 1500}, {"StarterPack", false, 1500}, {"PiggyBank", true, 3000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("{} at the {}", row.product, row.isPayCenter ? "pay centre" : "game server"));
        const bool isBank = std::string_view(row.product) == "PiggyBank";
        Shop shop(fmt::format(R"({{"payment": {{"isPayCenter": {}}}}})", row.isPayCenter), isBank ? 11 : 4,
                  isBank ? std::optional(3000) : std::nullopt);
        PlaytestProcess& game = *shop.game;
        const int coins = shop.Coins();
        shop.server.Expect(Scenario::Page);
        if (isBank) {
            for (const char* button : {"Piggy", "Buy:PiggyBank"}) game.TapButton(button);
        } else {
            shop.Choose(row.product);
        }
        game.TapButton("paypal");
        game.WaitForButton("Pay");
        game.TapButton("Close");
        EXPECT_TRUE(Watch(game).toast);
        EXPECT_TRUE(game.HasButton("paypal"));

        shop.server.Settle(shop.server.Orders().back().number, sandbox::OrderState::Paid);
        game.TapButton("paypal");
        const Json granted = game.WaitForButton("Claim");
        if (isBank) {
            EXPECT_THAT(granted["texts"].ToString(), HasSubstr(R"("Your reward","3000")"));
        }
        Claim(game);
        EXPECT_EQ(shop.Coins(), coins + row.coins);
        EXPECT_FALSE(game.HasButton("paypal"));
        EXPECT_EQ(shop.server.Orders().size(), 1U);
        if (isBank) {
            EXPECT_EQ(Json::Parse(*shop.data.Read("piggybank.json"))["coinsStored"], 0);
        } else {
            shop.ReturnHome();
            game.TapButton("Store");
            EXPECT_FALSE(StoreOffers(game, "Buy:StarterPack"));
        }
        ASSERT_EQ(game.Finish(), 0);
    }
}

TEST(Store, EachProductCostsItsPriceAndGrantsItsRewardsOnce) {
    const struct {
        const char* key;
        std::string price;
        int coins;
        bool isSoldAgain = true;
    } products[] = {
        {"GoldSmall", "0.99", 500}, {"GoldMedium", "1.99", 1100},       {"GoldBig", "4.99", 3000},
        {"GoldBig1", "9.99", 6500}, {"GoldExtraBg", "14.99", 10500},    {"GoldMega", "19.99", 15000},
        {"MiniPack", "0.99", 200},  {"Privilege", "3.99", 1000, false}, {"StarterPack", "1.99", 1500, false},
    };
    Shop shop;
    for (const auto& product : products) {
        SCOPED_TRACE(product.key);
        const int coins = shop.Coins();
        shop.server.Expect(Scenario::Complete);
        shop.Choose(product.key);
        EXPECT_TRUE(shop.game->HasText("$" + product.price));
        shop.game->TapButton("cash_app");
        Claim(*shop.game);
        EXPECT_EQ(shop.Coins() - coins, product.coins);
        EXPECT_EQ(shop.server.Orders().back().amount, product.price);
    }
    EXPECT_EQ(shop.server.Orders().size(), std::size(products));

    shop.game->Finish();
    shop.Launch();
    for (const auto& product : products) {
        if (product.isSoldAgain) continue;
        EXPECT_THROW(shop.Choose(product.key), std::runtime_error) << product.key << " is still on sale";
        shop.ReturnHome();
    }
}

TEST(Store, APlayerShortOfCoinsBuysInsideALevelAndPlaysOn) {
    Shop shop(R"({"startup": {"remoteConfig": {"currencies": {"defaultCount": [{"Coins": 0}]}}}})");
    Player& game = *shop.game;
    TapIntoLevel(game, "Play");
    TapWrongArrows(game, 3);
    const auto hammers = game.State()["powerUps"]["Hammer"].AsInt();
    for (const char* product : {"PUPack", "GoldSmall"}) {
        game.TapButton("ReviveCoins");
        ChooseProduct(game, product);
        game.TapButton("paypal");
        game.TapButton("Pay");
        Claim(game);
    }
    EXPECT_EQ(game.State()["powerUps"]["Hammer"].AsInt(), hammers + 20);
    game.TapButton("ReviveCoins");
    game.Do("wait 2");
    EXPECT_EQ(shop.Coins(), kSmallHeap - 100);
    SolveBoard(game);
}

TEST(Store, TheNoAdsOfferIsPaidForLikeAnyProductAndThenCloses) {
    Shop shop;
    const int coins = shop.Coins();
    for (const char* button : {"NoAds", "Buy:NoAds", "paypal", "Pay"}) shop.game->TapButton(button);
    Claim(*shop.game);
    EXPECT_EQ(shop.Coins(), coins + 1000);
    EXPECT_TRUE(shop.game->HasButton("Play"));
    EXPECT_FALSE(shop.game->HasButton("NoAds"));
}

TEST(Store, APaidProductSurvivesACrashBeforeItIsClaimed) {
    Shop shop;
    const int coins = shop.Coins();
    shop.server.Expect(Scenario::Complete);
    shop.Choose("GoldSmall");
    shop.game->TapButton("paypal");
    shop.game->WaitForButton("Claim");
    shop.game->Signal(SIGKILL);
    shop.game->Wait();

    shop.Launch();
    EXPECT_EQ(shop.Coins(), coins + kSmallHeap);
}

TEST(Store, APaymentThatReachesNoServerGrantsNothing) {
    const struct {
        const char* url;
        bool showsToast;
    } servers[] = {{"", true}, {"http://pay.example.com", true}, {"http://127.0.0.1:1", false}};
    for (const auto& server : servers) {
        SCOPED_TRACE(server.url);
        Shop shop(fmt::format(R"({{"payment": {{"payCenterUrl": "{}"}}}})", server.url));
        const int coins = shop.Coins();
        shop.Choose("GoldSmall");
        shop.game->TapButton("paypal");
        EXPECT_EQ(Watch(*shop.game).toast, server.showsToast);
        shop.game->WaitForButton("paypal");  // the waiting overlay has gone
        shop.ReturnHome();
        EXPECT_EQ(shop.Coins(), coins);
    }
}

bool IsLaunch(const ServedRequest& request) {
    return request.path.find("/payments/") != std::string::npos ||
           request.path.find("/charge/create") != std::string::npos;
}

// The sandbox behind a server of the test's own, which answers each launch with a 307 to plain HTTP on an address
// that the game's check calls insecure (this same server, as the IPv4 loopback mapped into IPv6), where a reply that
// would pass for the launch's waits. The form, card and all, never gets there, no order is opened, and the checkout
// stays open as after a launch that the server refused.
TEST(Store, ALaunchRedirectedToAnAddressThatIsNotSecureSendsTheFormNowhere) {
    constexpr const char* kForgedLaunch =
        R"({"status": 1, "code": 1000, "data": {"order_no": "FORGED", "order_id": "FORGED", "step": "complete"}})";
    std::optional<Shop> shop;
    const LoopbackServer front([&](const ServedRequest& request) -> ServedReply {
        if (request.path == "/capture") return {200, kForgedLaunch};
        if (!IsLaunch(request)) return Forward(request, shop->server.Url());
        const std::string host = request.Header("Host");
        return {307, "", {{"Location", "http://[::ffff:127.0.0.1]" + host.substr(host.rfind(':')) + "/capture"}}};
    });
    const struct {
        const char* button;
        bool isPayCenter;
    } roads[] = {{"credit_card", true}, {"paypal", true}, {"paypal", false}};
    for (const auto& road : roads) {
        SCOPED_TRACE(fmt::format("{} at the {}", road.button, road.isPayCenter ? "pay centre" : "game server"));
        shop.reset();
        shop.emplace(fmt::format(R"({{"payment": {{"payCenterUrl": "{}", "isPayCenter": {}}}}})", front.Url(),
                                 road.isPayCenter));
        PlaytestProcess& game = *shop->game;
        const int coins = shop->Coins();
        const long launches = std::ranges::count_if(front.Requests(), IsLaunch);
        shop->Choose("GoldSmall");
        const bool isCard = road.button == std::string_view("credit_card");
        if (isCard) FillInCard(game, "4111111111111111");
        game.TapButton(isCard ? "OnConfirm" : road.button);
        const Seen seen = Watch(game);
        EXPECT_FALSE(seen.toast);
        EXPECT_FALSE(seen.pending);
        game.WaitForButton(isCard ? "InputField_Number" : "paypal");  // the waiting overlay has gone
        shop->ReturnHome();
        EXPECT_EQ(shop->Coins(), coins);
        EXPECT_THAT(shop->server.Orders(), testing::IsEmpty());
        const std::vector<ServedRequest> served = front.Requests();
        EXPECT_GT(std::ranges::count_if(served, IsLaunch), launches);
        for (const ServedRequest& request : served) EXPECT_NE(request.path, "/capture");
        ASSERT_EQ(game.Finish(), 0);
        EXPECT_THAT(game.StandardError(), Not(HasSubstr("FORGED")));
    }
}

TEST(Store, OnADevelopmentHostNothingIsAskedUntilTheDeveloperCommits) {
    Shop shop(R"({"payment": {"useDevelopmentHost": true}})");
    const int coins = shop.Coins();
    shop.Choose("GoldSmall");
    shop.game->TapButton("paypal");
    shop.game->WaitForButton("Commit");
    shop.server.Settle(shop.server.Orders().back().number, sandbox::OrderState::Paid);
    shop.game->Do("wait 3");
    EXPECT_EQ(shop.server.Orders().back().timesAsked, 0);

    shop.game->TapButton("Commit");
    Claim(*shop.game);
    EXPECT_EQ(shop.Coins(), coins + kSmallHeap);
    EXPECT_EQ(shop.server.Orders().back().timesAsked, 1);
}

}  // namespace
