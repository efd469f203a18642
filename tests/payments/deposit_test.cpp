// The deposit screen, the card form and the payment page, against replies that no honest server would time or write.
#include "core/save/save_controller.h"
#include "engine/base/time.h"
#include "engine/ui/input_field.h"
#include "payments/deposit/credit_card_ui.h"
#include "payments/deposit/deposit_info_ui.h"
#include "payments/deposit/earlier_orders.h"
#include "payments/web_view/payment_web_view_canvas.h"
#include "payments/web_view/web_view_frame.h"
#include "shop_app.h"
#include "support/unwritable_folder.h"

namespace {

using namespace Varnholt;
using namespace test;
using enum ProductKeyType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The number that FillInCard types, and that the request's body must carry unchanged.
constexpr const char* kCard = "4242424242424242";

// A shop with the checkout for GoldSmall already open. A test first sets the replies, AnswerLaunch
// for the order that a payment opens and AnswerPaid for what a query about it says, then taps a
// channel or shows a page, and at last claims. The effect is read from the coins gained, the
// requests sent, the log and what the screen shows.
class Deposit : public testing::Test, protected ShopApp {
protected:
    Deposit() { IAPManager::BuyProduct(GoldSmall); }

    std::vector<std::string> Queries() const { return SentTo("/orders/query"); }
    // Opens the payment page directly, without a launch. It takes its product from the deposit
    // screen, so the product bought last is the one that is paid for. Reaching an address with
    // "/end" in it ends the page.
    void ShowPage(std::string order, std::vector<NetWork::JavaScript> scripts = {}) {
        PaymentWebViewCanvas::Instance->Show(DepositInfoUI::Instance->commodity, {.deposite_type = "paypal",
                                                                                  .order_no = std::move(order),
                                                                                  .url = "https://pay.test/page",
                                                                                  .sub_string = {"/end"},
                                                                                  .javascripts = std::move(scripts)});
    }
    int Gained() const { return Coins() - startingCoins; }

    // Members are initialised before the constructor's body runs, so this is the balance before
    // anything is bought, and Gained() counts only what came after.
    const int startingCoins = Coins();
};

TEST_F(Deposit, ALateReplyGrantsItsOwnProductAndLeavesTheNextOneOnScreen) {
    AnswerLaunch("A", "complete");
    AnswerPaid("A");
    // The launch is sent but stays unanswered while its screen is closed and the next product is
    // opened, so its reply comes in under a checkout that isn't its own.
    app.Http().holdAnswers = true;
    app.TapButton("paypal");
    DepositInfoUI::Instance->CloseUI();
    IAPManager::BuyProduct(GoldMega);
    app.Http().holdAnswers = false;
    Claim(app);
    // 500 is what GoldSmall grants, although GoldMega is on the screen when the reply arrives. The
    // price shown must still be GoldMega's.
    EXPECT_EQ(Gained(), 500);
    EXPECT_TRUE(app.HasText("$19.99"));
}

TEST_F(Deposit, ALateReplyLeavesTheNextPaymentPageAlone) {
    AnswerPaid("A");
    app.Http().holdAnswers = true;
    ShowPage("A");
    // Closing page A asks about its order, and that answer is held back until page B is up.
    PaymentWebViewCanvas::Instance->OnClose(true);
    app.Step();
    IAPManager::BuyProduct(GoldMega);
    ShowPage("B");
    app.Http().holdAnswers = false;
    app.Wait(2);
    EXPECT_EQ(Gained(), 500);
    // Order A's answer must not count as page B having reached its end. B is still open, so
    // nothing has been asked about it either.
    EXPECT_FALSE(PaymentWebViewCanvas::Instance->CheckedURL());
    // A page that is closed before it reaches its end address asks with pay_status=0; one that
    // reached it asks with 1.
    EXPECT_THAT(Queries(), ElementsAre(AllOf(HasSubstr("order_no=A"), HasSubstr("pay_status=0"))));
}

TEST_F(Deposit, AnOrderThatComesBackGrantsNothingMore) {
    AnswerLaunch("A", "complete");
    AnswerPaid("A");
    app.TapButton("paypal");
    Claim(app);
    IAPManager::BuyProduct(GoldMega);
    // The launch reply set above still stands, so this payment is given order A again, now for
    // GoldMega. A has been granted already, so the charge fails and the balance stays at 500.
    app.TapButton("cash_app");
    app.Wait(0.5);
    EXPECT_TRUE(app.HasText("charge failed!"));
    EXPECT_EQ(Gained(), 500);
}

// Where the order could not be kept, no payment starts: the screen says why, and no launch reaches the server. Each
// row has a game of its own.
TEST(Checkout, StartsNoPaymentWhereTheSaveCannotBeWritten) {
    using Kind = UnwritableFolder::Kind;
    for (const Kind kind : {Kind::Full, Kind::ReadOnly}) {
        for (const char* channel : {"paypal", "cash_app", "credit_card", "OnConfirm"}) {
            SCOPED_TRACE(fmt::format("{} on a {} folder", channel, kind == Kind::Full ? "full" : "read-only"));
            ShopApp shop;
            GameApp& app = shop.app;
            const int coins = ShopApp::Coins();
            IAPManager::BuyProduct(GoldSmall);
            shop.AnswerLaunch("F", "complete");
            shop.AnswerPaid("F");
            const bool isCard = std::string_view(channel) == "OnConfirm";
            // The card is typed while the folder can still be written, so that what fails
            // afterwards is keeping the order and not the preparation.
            if (isCard) FillInCard(app, kCard);
            std::optional<UnwritableFolder> folder(std::in_place, app.data.Path(), kind);
            app.TapButton(channel);
            app.Wait(0.5);
            // The save is tried again meanwhile, and fails as often.
            SaveController::WaitForWrites();
            const std::string state = app.Send("state").ToString();
            EXPECT_THAT(state, HasSubstr(kind == Kind::Full ? "No space left" : "Read-only"));
            EXPECT_THAT(state, HasSubstr("can't be saved on this device"));
            EXPECT_THAT(shop.SentTo("/payments/"), IsEmpty());
            // The number field is in the state only while the card form is open. A refused
            // confirmation leaves the player on the form, and a refused credit_card tap doesn't
            // open it.
            EXPECT_EQ(state.find("InputField_Number") != std::string::npos, isCard);

            // Once the folder can be written, the same button must work without the checkout being
            // opened again.
            folder->Free();
            app.TapButton(channel);
            // This button only opens the card form. The payment by card is the OnConfirm row's, so
            // there is nothing to claim here.
            if (std::string_view(channel) == "credit_card") {
                EXPECT_TRUE(app.HasButton("InputField_Number"));
                continue;
            }
            Claim(app);
            EXPECT_EQ(ShopApp::Coins(), coins + 500);
            EXPECT_FALSE(app.HasText("can't be saved on this device"));
            // One launch in all: the refused tap has left nothing behind that is sent later.
            EXPECT_THAT(shop.SentTo("/payments/"), testing::SizeIs(1));
        }
    }
}

// Before a product that is had once is paid for again, an earlier order of it that is still open, as one whose page
// was closed, is asked about: paid, it is granted and nothing more is paid; being paid, the product reads pending; not
// paid, the new payment starts; with no usable answer, nothing is paid, and the player is told.
TEST(Checkout, AsksAboutAnEarlierOrderOfAOnceOnlyProductBeforeItIsPaidForAgain) {
    // What the tap must lead to. Only Launched lets a new payment reach a server; the other three
    // end without one.
    enum class Then { Launched, Granted, Pending, Refused };
    using enum Then;
    const struct {
        // The button that is tapped. OnConfirm is the one on the card form, which has to be filled
        // in first.
        const char* channel;
        // Chooses the server for payments outside the card form: the pay centre with /payments/
        // and /orders/query, or the game server with /charge/create/ and /charge/webview/commit.
        bool isPayCenter;
        ProductKeyType key;
        // About the earlier order: -1 for none the game can use, -2 for the server's "no such order", -3 for another
        // error of the server's own (busy, a server error), -4 for the game server's "log in again".
        int answer;
        Then then;
        // What claiming the earlier order adds to the balance, and 0 where nothing is granted.
        int coins = 0;
    } cases[] = {
        {"paypal", true, StarterPack, 3, Granted, 1500},
        {"paypal", true, StarterPack, 1, Pending},
        {"paypal", true, StarterPack, 0, Launched},
        {"paypal", true, StarterPack, 2, Launched},
        {"paypal", true, StarterPack, -1, Refused},
        {"paypal", true, StarterPack, -2, Launched},  // a server that has forgotten the order was not paid for it
        {"paypal", true, StarterPack, -3, Refused},   // a busy server may have been paid
        {"OnConfirm", true, StarterPack, 3, Granted, 1500},
        {"OnConfirm", true, StarterPack, 0, Launched},
        {"OnConfirm", true, StarterPack, -1, Refused},
        {"cash_app", true, PiggyBank, 3, Granted, 3000},
        {"cash_app", false, NoAds, 3, Granted, 1000},
        {"cash_app", false, NoAds, 0, Launched},
        {"cash_app", false, NoAds, -2, Launched},
        {"cash_app", false, NoAds, -3, Refused},
        {"cash_app", false, NoAds, -4, Refused},
        {"paypal", true, GoldSmall, 3, Launched},  // a coin pack is sold as often as it is paid for
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} at the {}, {} answered {}", each.channel,
                                 each.isPayCenter ? "pay centre" : "game server", EnumName(each.key), each.answer));
        // Doubled braces are how fmt writes a single one, so the settings read {"payment":
        // {"isPayCenter": true}} for a pay centre row.
        ShopApp shop(fmt::format(R"({{"payment": {{"isPayCenter": {}}}}})", each.isPayCenter));
        GameApp& app = shop.app;
        // The piggy bank pays out what it has stored, which is why its row expects 3000 coins.
        app.data.Write("piggybank.json", R"({"coinsStored": 3000})");
        const int coins = ShopApp::Coins();
        // The card form counts as the pay centre's whatever the setting says, and this decides
        // both the form of the order number and the address where the question is looked for.
        const bool isAtGameServer = !each.isPayCenter && std::string_view(each.channel) != "OnConfirm";
        IAPManager::BuyProduct(each.key);
        // The earlier order is always a paypal one, whichever button is tapped later, so the
        // question must follow the product and not the channel. Its number is then recorded as the
        // server in use would write it: paypal_A at the game server, plain A at the pay centre.
        PaymentAttempt earlier = PaymentAttempt::Begin("paypal", DepositInfoUI::Instance->commodity, "");
        ASSERT_TRUE(earlier.Opened(isAtGameServer ? "paypal_A" : "A", isAtGameServer));
        // From 0 upwards the answer is itself the status that is sent back. Both servers get a
        // reply where the case exists for both, so the row's outcome doesn't depend on which one
        // was prepared; for -1 none is set.
        if (each.answer >= 0) {
            shop.AnswerQuery("A", each.answer);
            shop.replies["/charge/webview/commit"] =
                fmt::format(R"({{"code": 0, "data": {{"status": {}, "order_id": "paypal_A"}}}})", each.answer);
        } else if (each.answer == -2) {
            shop.replies["/orders/query"] =
                R"({"info": "", "status": 0, "error": {"error_code": 404, "error_msg": "There is no such order"}})";
            shop.replies["/charge/webview/commit"] = R"({"code": 20001, "message": "There is no such order"})";
        } else if (each.answer == -3) {
            shop.replies["/orders/query"] =
                R"({"info": "", "status": 0, "error": {"error_code": 503, "error_msg": "Service busy"}})";
            shop.replies["/charge/webview/commit"] = R"({"code": 1000, "message": "Server error"})";
        } else if (each.answer == -4) {
            shop.replies["/charge/webview/commit"] = R"({"code": 1100, "message": "Log in again"})";
        }
        // A new payment would be order B at either server, so it can't be mistaken for the earlier
        // one.
        shop.AnswerLaunch("B", "webview");
        shop.replies["/charge/create/"] =
            R"({"code": 0, "data": {"step": "webview", "charge_id": 2, "order_id": "cash_app_B",
                "url": "https://pay.test/page", "monitor": {"sub_string": ["/end"]}}})";

        const bool isCard = std::string_view(each.channel) == "OnConfirm";
        if (isCard) FillInCard(app, kCard);
        app.TapButton(each.channel);
        app.Wait(0.5);
        const bool isOnceOnly = each.key != GoldSmall;
        // The game server is known by its address, and the pay centre's query by the earlier
        // order's number. A product had once asks exactly once, a coin pack not at all.
        EXPECT_THAT(shop.SentTo(isAtGameServer ? "/charge/webview/commit" : "order_no=A&"),
                    testing::SizeIs(isOnceOnly ? 1 : 0));
        // Launches at both servers are added up, so a payment that went to the wrong one would be
        // counted too.
        const size_t launches = shop.SentTo("/payments/").size() + shop.SentTo("/charge/create/").size();
        EXPECT_EQ(launches, each.then == Launched ? 1U : 0U);
        EXPECT_EQ(app.HasText(IAPManager::kPendingText), each.then == Pending);
        EXPECT_EQ(app.HasText(EarlierOrders::kUnknownText), each.then == Refused);
        // A paid or pending order closes the checkout, as its own answer would; one that can't be told leaves it.
        if (each.then != Launched) {
            EXPECT_EQ(app.HasButton(each.channel), each.then == Refused);
        }
        if (each.then == Granted) Claim(app);
        EXPECT_EQ(ShopApp::Coins(), coins + each.coins);
        // A piggy bank can be bought again after its grant, while StarterPack and NoAds are then
        // owned and leave the sale. A pending order takes its product off sale as well, and a
        // refused one leaves it there.
        const bool isOwned = each.then == Granted && each.key != PiggyBank;
        EXPECT_EQ(IAPManager::IsOnSale(each.key), each.then != Pending && !isOwned);
    }
}

TEST_F(Deposit, ThePageGetsItsScriptAndEndsEvenWhileTheGameIsPaused) {
    // The page's text is escaped markup, so it must appear as the plain characters <b>Total and
    // not as bold text.
    replies["/page"] = R"(<p>&lt;b&gt;Total</p><a href="/end">Done</a>)";
    AnswerPaid("A");
    // A scale of 0 stops the game's time, so the page, its scripts and the query after it must not
    // wait on that clock.
    Time::SetScale(0);
    // Each script is tied to a part of an address. The first matches the page but can't be
    // decoded, which is reported and must not stop the third; the second belongs to another
    // address and is not run.
    ShowPage("A", {{"/page", "not Base64!"}, {"/other", "bm8="}, {"/page", "c2VjcmV0KCk="}});
    app.Wait(0.5);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not Base64")));
    const auto frame = PaymentWebViewCanvas::Instance->Object().GetComponentInChildren<WebViewFrame>();
    // The last script is none of the three passed in: the page adds it itself.
    EXPECT_THAT(frame->Browser().Scripts(), ElementsAre("secret()", "setTimeout(all,1000);"));
    EXPECT_THAT(app.TakeLog(), testing::Not(testing::Contains(HasSubstr("secret()"))));
    EXPECT_TRUE(app.HasText("<b>Total"));

    app.TapButton("Done");
    app.Wait(3);
    EXPECT_THAT(Queries(), ElementsAre(HasSubstr("pay_status=1")));
    EXPECT_EQ(Gained(), 500);
    // The reference was taken while the page was open and turns false once the frame behind it is
    // gone.
    EXPECT_FALSE(frame);
}

TEST_F(Deposit, AnUnreachableServerIsGivenUpEvenWhileTheGameIsPaused) {
    app.Http().responder = [](const auto&) { return platform::HttpResponse{.outcome = platform::HttpOutcome::Error}; };
    Time::SetScale(0);
    app.TapButton("paypal");
    app.Wait(1);
    // After one second the request is still being tried and the screen can't be closed. Within six
    // it is given up and the button is back, although the game's own time has stood still.
    EXPECT_FALSE(app.HasButton("Close"));
    app.Wait(5);
    EXPECT_TRUE(app.HasButton("Close"));
}

TEST_F(Deposit, TheBackKeyClosesThePageAndAsksForTheOutcome) {
    AnswerPaid("A");
    ShowPage("A");
    app.Wait(0.5);
    app.PressKey(platform::Key::Escape);
    app.Wait(0.5);
    // The back key counts as closing the page: the order is asked about although the end address
    // was never reached, and a paid one is granted.
    EXPECT_EQ(Gained(), 500);
    EXPECT_FALSE(PaymentWebViewCanvas::Instance->Object().GetComponentInChildren<WebViewFrame>(true));
}

TEST_F(Deposit, TheBackKeyNeverLeadsToAnEarlierPaymentsPage) {
    replies["/page"] = "<p>Total</p>";
    ShowPage("A");
    app.Wait(0.5);
    // Page B takes the place of page A, which was never closed. The back key must not step back to
    // A as through a browser's history; it closes B, and B alone is asked about.
    ShowPage("B");
    app.Wait(0.5);
    app.PressKey(platform::Key::Escape);
    app.Wait(0.5);
    EXPECT_THAT(Queries(), ElementsAre(HasSubstr("order_no=B")));
}

// The reply is masked for the log before it is read, so nothing in it may defeat the masking.
TEST_F(Deposit, APaidReplyCountsWhateverElseItHolds) {
    // Adds the piece until the text has at least 40000 characters: for "cvc", 13333 copies make
    // 39999, so one more is added and the length is 40002.
    const auto repeated = [](std::string_view piece) {
        std::string text;
        while (text.size() < 40000) text += piece;
        return text;
    };
    int orders = 0;
    // Each piece could upset a search for what to mask: runs of digits, an escaped quote, names
    // that look like masked fields, a character of several bytes, and the placeholders of format
    // strings and replacements.
    for (const char* piece : {"1", "1 ", R"(\")", "cvc", "key=", "😀", "{0}", "$1"}) {
        const std::string order = std::to_string(++orders);
        // Odd orders carry an empty token and even ones a long one. Both statuses are strings and
        // the order number is a bare number, and the reply must still be read as paid.
        replies["/orders/query"] = fmt::format(R"({{"token": "{}", "info": "{}", "status": "1", "error": null,
                             "data": {{"order_no": {}, "amount": 0.99, "status": "3"}}}})",
                                               orders % 2 == 1 ? "" : repeated(piece), repeated(piece), order);
        ShowPage(order);
        PaymentWebViewCanvas::Instance->OnClose(true);
        Claim(app);
        // An order is granted once, so each round uses a new number and adds 500: after the third
        // piece the gain must be 1500.
        EXPECT_EQ(Gained(), 500 * orders) << piece;
    }
}

// The order number that a launch names is the server's text like any other: whichever way the player pays, the log
// shows it masked, cut short and on a line of its own, with no control character that a terminal would obey.
TEST_F(Deposit, TheOrderNumberThatALaunchNamesIsLoggedLikeTheRestOfTheReply) {
    const struct {
        const char* name;
        std::string order;  // as the reply's JSON writes it
        std::string hidden;
    } rows[] = {
        {"a card number", "4111111111111111", "41111111"},
        {"a CVC", "N-cvc-737", "737"},
        {"the app's secret", "N-0123456789abcdef", "6789abcdef"},
        {"a forged line", R"(N\n[info] paid\u001b[31m)", "\n"},
        {"a terminal's escape", R"(N\u001b]0;owned\u0007)", "\x1b"},
        {"900 KB", std::string(900 << 10, 'x'), std::string(2500, 'x')},
    };
    for (const auto& row : rows) {
        for (const char* channel : {"paypal", "cash_app", "card"}) {
            SCOPED_TRACE(fmt::format("{} by {}", row.name, channel));
            const std::string order = channel + (" " + row.order);  // each is granted once
            AnswerLaunch(order, "complete");
            AnswerPaid(order);
            if (std::string_view(channel) == "card") FillInCard(app, kCard);
            app.TapButton(std::string_view(channel) == "card" ? "OnConfirm" : channel);
            Claim(app);
            std::vector<std::string> lines = app.TakeLog();
            std::erase_if(lines,
                          [](const std::string& line) { return line.find(".order_no => ") == std::string::npos; });
            // Fatal, because the checks below read lines[0].
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_THAT(lines[0], Not(HasSubstr(row.hidden)));
            // The class covers the control characters 1 to 31 and 127, so a tab or a line break
            // fails as much as an escape does.
            EXPECT_THAT(lines[0], Not(testing::ContainsRegex("[\x01-\x1f\x7f]")));
            // The longest order alone has 900 * 1024 = 921600 characters, so this holds only if
            // the text is cut.
            EXPECT_LT(lines[0].size(), 2100u);
            // The finished payment has closed the checkout, so the product is bought again to open
            // it for the next channel.
            IAPManager::BuyProduct(GoldSmall);
        }
    }
}

TEST_F(Deposit, TheCardFormSendsWhatWasTypedAndKeepsNoneOfIt) {
    FillInCard(app, kCard, "12/25");
    // A refused year takes the confirm button away, so the form can't be sent. The typed CVC,
    // 7391, must not be readable on the screen either.
    EXPECT_FALSE(app.HasButton("OnConfirm"));
    EXPECT_TRUE(app.HasText("Please enter the correct year"));
    EXPECT_FALSE(app.HasText("7391"));
    app.TapButton("Close");
    // The form is closed by now, and its fields are read all the same: closing must empty them,
    // not just hide them.
    for (const auto& field : CreditCardUI::Instance->Object().GetComponentsInChildren<InputField>(true)) {
        EXPECT_EQ(field->Text(), "");
    }

    // Both ways of writing a date are sent as a year of four digits and a month of two: 12/30
    // becomes 2030 and 12, and 5/2031 becomes 2031 and 05.
    for (const auto& [date, sent] : {std::pair("12/30", "year=2030&month=12"), {"5/2031", "year=2031&month=05"}}) {
        FillInCard(app, kCard, date);
        app.TapButton("OnConfirm");
        app.Wait(0.5);
        // Looks at the last request sent, which must be the launch. The fields are matched as one
        // piece of text, so their order counts too.
        EXPECT_THAT(app.Http().sent.back().body,
                    AllOf(HasSubstr("amount=0.99&"),
                          HasSubstr(fmt::format("country=US&card_number={}&cvc=7391&{}&first_name=Ann", kCard, sent))));
        app.TapButton("Close");
    }
}

TEST_F(Deposit, OnlyASecureAddressGoesToTheBrowser) {
    FillInCard(app, kCard);
    // Another scheme and plain http are refused alike: each leaves one error, and the form does
    // not go into browser mode.
    for (const char* url : {"file:///etc/passwd", "mailto:a@b.c", "http://pay.test/page"}) {
        AnswerLaunch("A", "browser", url);
        app.TapButton("OnConfirm");
        app.Wait(0.5);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("not secure")));
        EXPECT_FALSE(CreditCardUI::Instance->IsBrowserMode());
    }
    AnswerLaunch("A", "browser");
    app.TapButton("OnConfirm");
    app.Wait(0.5);
    EXPECT_THAT(app.OpenedUrls(), ElementsAre("https://pay.test/page"));
    // Handing the player over to the browser does not yet ask for the outcome of the order.
    EXPECT_THAT(Queries(), IsEmpty());
}

TEST_F(Deposit, TheCvcHelpGoesByItselfOrAtATap) {
    app.TapButton("credit_card");
    app.TapButton("HelpBtn");
    // The help is still up after 2.2 seconds and must be gone by 2.7.
    app.Wait(2.2);
    EXPECT_TRUE(app.HasText("back of your card"));
    app.Wait(0.5);
    EXPECT_FALSE(app.HasText("back of your card"));

    app.TapButton("HelpBtn");
    // This button is there only while the help is shown. It is gone 0.3 seconds after the tap,
    // long before the help would have left by itself.
    app.TapButton("ClickCVC");
    app.Wait(0.3);
    EXPECT_FALSE(app.HasButton("ClickCVC"));
}

TEST(SupportMail, NothingCanAddToItsAddress) {
    // In a mail address a "?" begins the header fields and a "&" adds another one. Both must
    // arrive percent-encoded, as %3F and %26, so that neither the configured address nor the
    // device's model can add a copy to someone else.
    ShopApp shop(R"({"payment": {"serverEmail": "help?cc=x@mail.test"}})");
    Device().info.model = "Phone&bcc=x";
    IAPManager::BuyProduct(GoldSmall);
    shop.app.TapButton("Contact");
    EXPECT_THAT(shop.app.OpenedUrls(),
                ElementsAre(AllOf(StartsWith("mailto:help%3Fcc%3Dx@mail.test?subject=Contact%20us&body=ID%3A"),
                                  HasSubstr("%0AModel%3APhone%26bcc%3Dx%0A"))));
}

TEST(PaymentPage, NamesKeywordsAndChannels) {
    // Case is ignored, and the keywords come in an order of their own: 3DS stands first in the
    // address but second in the result.
    EXPECT_EQ(PaymentWebViewCanvas::GetURLKeywords("https://3DS.PayPal.test"), "paypal,3ds");
    // The channel is what stands before the last underscore, as channel names can hold one
    // themselves: cutting cash_app_123 at the first would give only "cash". With nothing before
    // it, the name is empty.
    EXPECT_EQ(PaymentWebViewParams{.order_id = "cash_app_123"}.ChannelName(), "cash_app");
    EXPECT_EQ(PaymentWebViewParams{.order_id = "_123"}.ChannelName(), "");
}

}  // namespace
