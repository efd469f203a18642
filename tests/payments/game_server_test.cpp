/*
 * Drives the game server's client from a request object to the reply that its caller hears, mostly
 * over HTTP to servers started by the tests. Exchange posts a request and gathers replies until
 * the client is idle, and Codes reduces them to their codes, so a test can compare what was heard
 * with what app.Http().sent recorded. The sandbox plays a whole payment, the loopback server gives
 * scripted answers, and a closed address serves where no server is needed. An endpoint holds one
 * request at a time, which is why the abort test checks when it becomes free again.
 */
#include "payments/game_server/charge_messages.h"
#include "payments/game_server/game_server_http_manager.h"
#include "payments/game_server/order_messages.h"
#include "payments/game_server/response_parser.h"
#include "payments/module_app.h"
#include "support/loopback_server.h"
#include "support/payment_sandbox.h"
#include "support/redirect_trap.h"

using namespace NetWork;
using namespace testing;
using test::PaymentModuleApp;

namespace {

// Every reply that reaches the caller, as JSON.
std::vector<engine::Json> Exchange(PaymentModuleApp& app, HttpRequest request) {
    // The callback shares ownership of the list, so a reply that came after Exchange had returned
    // would still have a place to go.
    const auto replies = std::make_shared<std::vector<engine::Json>>();
    request.OnResult = [replies](const Response& reply) { replies->push_back(engine::Json::Parse(reply.ToJson())); };
    EXPECT_TRUE(request.Post());
    // Between two attempts nothing is on its way and IsBusy is false. The further steps give a due
    // repeat the time to start, and the loop ends when none has.
    do {
        EXPECT_TRUE(app.WaitUntil([&] { return !app.Http().IsBusy(); }));
        app.Step(20);
    } while (app.Http().IsBusy());
    return *replies;
}

// Order and duplicates are kept, so {100001, 100001} tells a caller who heard two failed attempts
// from one who heard a single failure.
std::vector<int> Codes(const std::vector<engine::Json>& replies) {
    std::vector<int> codes;
    for (const engine::Json& reply : replies) codes.push_back(reply["code"].AsInt());
    return codes;
}

TEST(GameServerClient, SignsInDictionaryOrderAndKeepsItsFirstTimestamp) {
    PaymentModuleApp app(test::SettingsWithKnownKeys(test::kClosedUrl));
    ChargeCreateRequest charge("", "paypal", 2, {});
    charge.AutoTimestampParam();
    // Three seconds pass after AutoTimestampParam, yet the signed text still holds 1772712000, the
    // moment of that call.
    app.Wait(3);
    EXPECT_EQ(charge.GenPostJsonData(), R"({"name":"paypal","charge_id":"2","timestamp":"1772712000",)"
                                        R"("signature":"e93382195c4e8b11c6f9ab9d89d3d835d3642e0e"})");

    HttpRequest query({});
    query.isGet = true;
    // The names are chosen so that byte order would fail: it would put B first and a1 before a_b.
    // The expected order a_b, a1, ab, B ignores case and sets the underscore before digits. The
    // signs # and & must leave as %23 and %26.
    query.Params = {{"B", 1}, {"ab", 2}, {"a1", 3}, {"a_b", 4}, {"file", "#"}, {"picture", "x&y"}};
    query.SetNotUpdateTimestamp(7);
    EXPECT_EQ(
        query.GenGetParams(),
        "signature=b746d03bfe3e1849c8e4fc335d28494756639cde&a_b=4&a1=3&ab=2&B=1&file=%23&picture=x%26y&timestamp=7");
}

TEST(GameServerClient, CreatesAndCommitsAChargeInEveryForm) {
    test::PaymentSandbox server;
    PaymentModuleApp app(server.Settings(R"({"payment": {"isOpenMessageEncrypt": true}})"));
    // Each mark is a piece of body found in that form, which proves that the choice took effect.
    // The file's content holds a line break, two dashes and a byte that is not valid UTF-8, so a
    // multipart body has to carry it unharmed.
    const std::pair<const char*, void (*)(HttpRequest&)> forms[] = {
        {"name=cash_app", [](HttpRequest&) {}},
        {R"("name":"cash_app")", [](HttpRequest& request) { request.useRawData = true; }},
        {R"({"encrypted":")", [](HttpRequest& request) { request.UseEncrypt(); }},
        {"gz_compress=1", [](HttpRequest& request) { request.UseGZipCompress(); }},
        {"filename=", [](HttpRequest& request) { request.AddFile("\r\n--\xFF"); }},
    };
    for (const auto& [mark, choose] : forms) {
        ChargeCreateRequest create("", "cash_app", 4, {});
        choose(create);
        const engine::Json created = Exchange(app, create).at(0);
        EXPECT_THAT(app.Http().sent.back().body, HasSubstr(mark));
        ASSERT_EQ(created["code"].AsInt(), 0) << mark << created.ToString();

        const std::string order = created["data"]["order_id"].AsText();
        // The order has to be paid before the commit, since the commit reports the state that the
        // server holds by then, here status 3.
        EXPECT_TRUE(server.Settle(order, sandbox::OrderState::Paid));
        // The address contains & and =, which would split into further parameters if a form did
        // not escape them.
        ChargeWebviewCommitRequest commit(order, "http://x/?a=1&b=2", "", {});
        choose(commit);
        const engine::Json committed = Exchange(app, commit).at(0)["data"];
        EXPECT_EQ(committed["status"].AsInt(), 3);
        EXPECT_EQ(committed["charge_id"].AsInt(), 4);
    }
}

TEST(GameServerClient, AWrongOrUnfitKeyOpensNoOrder) {
    test::PaymentSandbox server;
    // The first two settings are well formed but differ from the server's, so one request goes out
    // and the server answers SignError. "short" has no length that AES accepts, and the last
    // address is plain http to another host; both end in Error before anything is sent.
    const std::pair<const char*, int> cases[] = {
        {R"("authKey": "other")", HttpRespCode::SignError},
        {R"("messageEncryptKey": "0123456789abcdef")", HttpRespCode::SignError},
        {R"("messageEncryptKey": "short")", HttpRespCode::Error},
        {R"("payCenterUrl": "http://pay.example.com")", HttpRespCode::Error},
    };
    for (const auto& [setting, code] : cases) {
        PaymentModuleApp app(
            server.Settings(fmt::format(R"({{"payment": {{"isOpenMessageEncrypt": true, {}}}}})", setting)));
        ChargeCreateRequest create("", "paypal", 4, {});
        create.UseEncrypt();
        EXPECT_THAT(Codes(Exchange(app, create)), ElementsAre(code)) << setting;
        EXPECT_THAT(app.Http().sent, SizeIs(code == HttpRespCode::Error ? 0 : 1));
        app.TakeErrors();
    }
    // This covers the two requests that did reach the server as well: a refused signature leaves
    // no order behind.
    EXPECT_THAT(server.Orders(), IsEmpty());
}

TEST(GameServerClient, TheCodeDecidesWhoHearsAndWhatIsRepeated) {
    // The server returns the status and body that the request itself asks for, so each row of the
    // table scripts its own answer.
    const test::LoopbackServer server([](const test::ServedRequest& request) -> test::ServedReply {
        return {std::stoi(request.Parameter("status")), request.Parameter("body")};
    });
    PaymentModuleApp app(test::SettingsWithKnownKeys(server.Url()));
    // The table of parsers is shared by all requests and keyed by endpoint. game/start borrows the
    // parser of charge/create/, so that the two differ in name alone, and "nothing" gets one that
    // yields no response.
    ResponseParser::responseParsers()["game/start"] = ResponseParser::responseParsers().at("charge/create/");
    ResponseParser::responseParsers()["nothing"] = [](auto&&...) { return nullptr; };
    // A code sent by the server ends the request after one attempt, heard or not: 1128 is withheld
    // from charge/create/ but told to game/start. Failures of the exchange are repeated and heard
    // at each attempt: 100001 for an empty body, 100002 for an HTTP error, 100000 for a reply
    // without a readable code and 100003 when the parser returns null. client/report stays silent
    // and is not repeated, even on a 500.
    const struct {
        const char* api;
        int status;
        const char* body;
        std::vector<int> heard;
        int attempts;
    } cases[] = {
        {"charge/create/", 200, R"({"code":1000})", {1000}, 1}, {"charge/create/", 200, R"({"code":1102})", {1102}, 1},
        {"charge/create/", 200, R"({"code":1204})", {}, 1},     {"charge/create/", 200, R"({"code":1128})", {}, 1},
        {"game/start", 200, R"({"code":1128})", {1128}, 1},     {"client/report", 500, "", {}, 1},
        {"charge/create/", 200, "", {100001, 100001}, 2},       {"charge/create/", 404, "gone", {100002, 100002}, 2},
        {"charge/create/", 200, "<html>", {100000, 100000}, 2}, {"charge/create/", 200, "{}", {100000, 100000}, 2},
        {"kyc/token", 200, "{}", {100000, 100000}, 2},          {"nothing", 200, "{}", {100003, 100003}, 2},
    };
    for (const auto& each : cases) {
        HttpRequest request({});
        request.api = each.api;
        // repeat counts all attempts, the first included, so 2 allows one more. With no space
        // between them the repeat falls within the steps that Exchange waits.
        request.repeat = 2;
        request.repeatSpace = 0;
        request.Params = {{"status", each.status}, {"body", each.body}};
        app.Http().sent.clear();
        EXPECT_EQ(Codes(Exchange(app, request)), each.heard) << each.api << " " << each.body;
        EXPECT_THAT(app.Http().sent, SizeIs(each.attempts)) << each.api << " " << each.body;
    }
}

// A redirect is an HTTP error, whatever address it names: the charge's form is sent nowhere else.
TEST(GameServerClient, FollowsNoRedirect) {
    // The trap's own reply carries 1000, a code that callers do hear. Were a redirect followed,
    // the test would see that and not 100002.
    test::RedirectTrap trap(R"({"code": 1000})");
    PaymentModuleApp app(test::SettingsWithKnownKeys(trap.Url()));
    for (const auto& [name, target] : trap.EveryTarget()) {
        SCOPED_TRACE(name);
        trap.SendTo(target);
        HttpRequest request({});
        request.api = "charge/create/";
        // A single attempt gives exactly one code for each target, as HTTP errors are otherwise
        // repeated and reported again.
        request.repeat = 1;
        request.Params = {{"card", "4242424242424242"}};
        EXPECT_THAT(Codes(Exchange(app, request)), ElementsAre(100002));
        EXPECT_THAT(trap.Followed(), IsEmpty());
    }
}

TEST(GameServerClient, ACommitThatKeepsTimingOutReportsOnceAfterFiveAttempts) {
    PaymentModuleApp app(test::SettingsWithKnownKeys(test::kClosedUrl));
    // The responder answers in place of the network, so no attempt has to wait out its 150
    // seconds.
    app.Http().responder = [](const auto&) { return platform::HttpResponse{platform::HttpOutcome::TimedOut}; };
    // A commit differs from the creation of a charge: its caller hears nothing of the first four
    // failures and gets one -7 after the fifth.
    EXPECT_THAT(Codes(Exchange(app, ChargeWebviewCommitRequest("paypal_1", "", "a", {}))), ElementsAre(-7));
    ASSERT_THAT(app.Http().sent, SizeIs(5));
    EXPECT_THAT(app.Http().sent[0].body, StartsWith("order_id=paypal_1&url_params=a&timestamp="));
    EXPECT_EQ(app.Http().sent[0].timeoutSeconds, 150);
}

// An aborted commit ends where it is, on its way or waiting to be tried again: it is not sent again, its caller hears
// nothing, and its endpoint takes the next commit at once, which hears its own answer.
TEST(GameServerClient, AnAbortedRequestEndsUnheardAndFreesItsEndpointAtOnce) {
    // "held" is answered after 60 seconds, longer than either timeout below, so no answer can end
    // it. Other orders are answered at once with their own id, which shows whose reply was heard.
    const test::LoopbackServer server([](const test::ServedRequest& request) {
        const std::string order = request.Parameter("order_id");
        return test::ServedReply{
            .body = fmt::format(R"({{"code": 0, "data": {{"status": 1, "order_id": "{}"}}}})", order),
            .delaySeconds = order == "held" ? 60.0 : 0};
    });
    PaymentModuleApp app(test::SettingsWithKnownKeys(server.Url()));
    for (const bool isOnItsWay : {true, false}) {
        SCOPED_TRACE(isOnItsWay ? "on its way" : "waiting to be sent again");
        std::vector<std::string> heard;
        const auto hear = [&heard](const Response& reply) {
            heard.push_back(reply.code == 0 ? reply.As<ChargeWebviewCommitResponse>().data->order_id : "failed");
        };
        ChargeWebviewCommitRequest held("held", "", "", hear);
        // Withheld replies go to the same list, so an abort that was reported by that way would be
        // noticed too.
        held.OnWithheld = hear;
        // With 30 seconds the request is still on its way when it is aborted. With 1 second it
        // times out and then waits 30 seconds for its repeat, during which Http is not busy.
        held.timeout = isOnItsWay ? 30 : 1;
        held.repeatSpace = 30;
        const size_t sent = server.Requests().size();
        ASSERT_TRUE(held.Post());
        ASSERT_TRUE(app.WaitUntil([&] { return server.Requests().size() > sent; }, 5));
        ASSERT_TRUE(isOnItsWay || app.WaitUntil([&] { return !app.Http().IsBusy(); }, 10));

        EXPECT_TRUE(GameServerHttpManager::Abort(ChargeWebviewCommitRequest::kEndpoint));
        // The second call finds nothing left to abort, so the first one has already released the
        // endpoint.
        EXPECT_FALSE(GameServerHttpManager::Abort(ChargeWebviewCommitRequest::kEndpoint));
        const ChargeWebviewCommitRequest next("next", "", "", hear);
        EXPECT_TRUE(next.Post());
        EXPECT_FALSE(next.Post());
        ASSERT_TRUE(app.WaitUntil([&] { return !heard.empty(); }, 5));
        // 35 seconds outlast both the timeout and the pause of 30, so a timeout or repeat left
        // over from the aborted request would show up in heard or in the count of requests.
        app.Wait(35);
        EXPECT_THAT(heard, ElementsAre("next"));
        EXPECT_EQ(server.Requests().size(), sent + 2);
        EXPECT_TRUE(next.Post());  // the next one's end freed its endpoint, and nothing took it from it before
        // The last request is awaited so that the next round starts with a free endpoint and a
        // settled count.
        ASSERT_TRUE(app.WaitUntil([&] { return heard.size() == 2; }, 5));
    }
}

TEST(GameServerClient, TheRiskWindowEndsByTheModuleClock) {
    test::PaymentSandbox server;
    PaymentModuleApp app(server.Settings());
    server.Expect(sandbox::Scenario::RiskControl);
    std::optional<ChargeCreateResponse> charge;
    ChargeCreateRequest("", "paypal", 2, [&](const Response& reply) {
        charge = reply.As<ChargeCreateResponse>();
    }).Post();
    ASSERT_TRUE(app.WaitUntil([&] { return charge.has_value(); }));

    // Two hours on the device's clock change nothing, as the player could set that clock. The
    // window closes when 3601 seconds have passed in the running application.
    app.SkipClock(7200);
    EXPECT_TRUE(charge->data->IsInRisk());
    app.Frame(3601);
    EXPECT_FALSE(charge->data->IsInRisk());
}

TEST(GameServerMessages, DerivedValuesFollowTheReply) {
    PaymentModuleApp app;
    // Replies are read leniently: the text "500" becomes a number, and a pack_id of 7.9 is cut to
    // 7, not rounded to 8.
    const auto mall = Response::ToObject<ChargeMallResponse>(
        R"({"data": {"list": [{"posision": "500", "extra_items": {"2": 500, "pack_id": 7.9}}]}})");
    const ChargeMallResponse::Commodity& coins = mall.data.value().list.at(0);
    EXPECT_THAT(std::tuple(coins.posision, coins.RewardDiamond(), coins.RewardCash(), coins.PackId()),
                FieldsAre(500, 500, 0, 7));

    // The channels keep the order of the reply, z before a, and an empty list in place of an
    // object gives empty fields, not a failure.
    const auto channels =
        Response::ToObject<ChargeChannelPayCResponse>(R"({"data": {"channel_list": {"z": [], "a": []}}})");
    EXPECT_THAT(channels.ToChargeChannels(), ElementsAre(FieldsAre("z", "", ""), FieldsAre("a", "", "")));

    // The channel is what stands before the last underscore, so "cash_app_123" keeps its inner
    // one. Without an underscore there is no channel.
    for (const auto& [order, channel] : {std::pair("cash_app_123", "cash_app"), {"_123", ""}, {"123", ""}}) {
        EXPECT_EQ(ChargeCreateCreditData{.order_id = order}.ChannelName(), channel);
    }

    CraeteOrderPayCData order;
    EXPECT_THAT(order.GetExtraParamJson(), StartsWith(R"({"user_agent":"Linux","platform":"Android","app_vesion":)"));
    // The text is given out once: a second call on the same order returns an empty string, so a
    // caller has to keep the first result.
    EXPECT_EQ(order.GetExtraParamJson(), "");
}

}  // namespace
