/*
 * Drives the pay centre's client from signed parameters to a typed response. Exchange sends a
 * request, waits for the text that its callback receives and parses it, and CardLaunch supplies a
 * complete card form for it. Failures come back as a response too, so tests ask IsFailed and not
 * whether a reply arrived. An endpoint takes one request at a time until it has been answered, has
 * given up or was aborted. Unlike the sandbox, the loopback server and the redirect trap return
 * what a test dictates, including replies that a working server would not send.
 */
#include "payments/module/waitting_ui.h"
#include "payments/module_app.h"
#include "payments/pay_center/pay_center_call.h"
#include "payments/pay_center/pay_center_http_manager.h"
#include "payments/pay_center/pay_center_request.h"
#include "payments/pay_center/pay_center_response.h"
#include "support/loopback_server.h"
#include "support/payment_sandbox.h"
#include "support/redirect_trap.h"

using namespace NetWorkPayC;
using namespace testing;
using sandbox::Scenario;
using test::PaymentModuleApp;

namespace {

// GET and POST share one path here. Reply selects the type that the text is parsed into, and
// value() throws if no text came within the wait, so a silent request cannot pass as a failed one.
template <class Reply>
Reply Exchange(PaymentModuleApp& app, PayCenterRequest request, bool isGet = false) {
    std::optional<std::string> text;
    request.OnResult = [&](const std::string& reply) { text = reply; };
    EXPECT_TRUE(isGet ? request.Get() : request.Post());
    EXPECT_TRUE(app.WaitUntil([&] { return text.has_value(); }, 20));
    return PayCenterResponse::ToObject<Reply>(text.value());
}

LaunchCreditCardRequest CardLaunch(const std::string& number, const std::string& orderId) {
    LaunchCreditCardRequest request({});
    for (const char* name :
         {"callback_url", "currency", "country", "year", "month", "first_name", "last_name", "email"}) {
        // The value mixes an accent, a space and the signs that have a meaning in a form body. If
        // client and server encoded or signed them differently, the sandbox would refuse each
        // launch made with this form.
        request.AddParam(name, "é & +=#");
    }
    request.AddParam("app_order_id", orderId);
    request.AddParam("amount", 4.99);
    request.AddParam("card_number", number);
    request.AddParam("cvc", "737");
    request.AddParam("white_list", "");
    return request;
}

TEST(PayCenterClient, SignsItsSortedParametersAndKeepsOneTimestamp) {
    PaymentModuleApp app(test::SettingsWithKnownKeys(test::kClosedUrl));
    PayCenterRequest request({});
    EXPECT_THAT(request.Params[0].Text(), MatchesRegex("[a-z0-9]{16}"));
    // The nonce and the user id are replaced by fixed values, since the expected signature depends
    // on them. They are reached by position: the request creates the nonce as item 0 and the user
    // id as item 2.
    request.Params[0].value = "abcdefghij012345";
    request.Params[2].value = 12345;
    request.AddParam("white_list", "");
    request.AddParam("first_name", "Zoë & co");
    request.AddParam("amount", 4.99f);

    // The parameters are sorted by name, with the signature put in front. An empty white_list
    // stays in the text, a space is written as %20, and the float 4.99f appears as 4.99 without
    // the digits of its binary value.
    EXPECT_EQ(request.GenGetParams(),
              "signature=8cf5b456843358252fef980ce096246b&amount=4.99&app_key=the-app-key&app_user_id=12345"
              "&first_name=Zo%C3%AB%20%26%20co&nonce=abcdefghij012345&timestamp=1772712000&white_list=");

    app.Wait(3);
    // A parameter without a value is left out and logged as an error, unlike the empty white_list.
    // The JSON form keeps numbers unquoted, puts the signature last and carries the time of this
    // later call, 1772712003.
    request.AddParam("missing", {});
    EXPECT_THAT(request.GenPostJsonData(),
                AllOf(StartsWith(R"({"amount":4.99,"app_key":"the-app-key","app_user_id":12345,)"),
                      HasSubstr(R"("timestamp":1772712003,"white_list":"","signature":")"), Not(HasSubstr("missing"))));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(EndsWith(" error:Value=null")));
}

TEST(PayCenterClient, EachTestCardLeadsToItsStepAndOrderState) {
    test::PaymentSandbox server;
    PaymentModuleApp app(server.Settings());
    // The step tells the client what to do next, the number is the order's status when queried
    // afterwards. "complete" does not mean paid: the same step goes with 3, 2 and 1, so the
    // outcome has to come from the query.
    const std::tuple<Scenario, const char*, int> cases[] = {
        {Scenario::Page, "webview", 0},     {Scenario::Complete, "complete", 3}, {Scenario::Declined, "complete", 2},
        {Scenario::Pending, "complete", 1}, {Scenario::Browser, "browser", 0},   {Scenario::WaitForm, "wait_form", 0},
    };
    for (const auto& [scenario, step, state] : cases) {
        // The card number selects the scenario in the sandbox, and as part of the order id it also
        // keeps the orders apart.
        const std::string card = sandbox::CardFor(scenario);
        const auto launch = Exchange<LaunchCreditCardResponse>(app, CardLaunch(card, "order-" + card));
        // This has to stop the test on failure, because the lines below read launch.data.
        ASSERT_FALSE(launch.IsFailed()) << launch.ErrorString();
        EXPECT_EQ(launch.data->step, step);
        // The script is Base64 within its encryption.
        EXPECT_EQ(launch.data->HelperToJavaScript().at(0).script, "ZnVuY3Rpb24gYWxsKCkge30=");

        QueryOrderRequest query(launch.data->order_no, {});
        query.AddParam("pay_status", 1);
        const auto order = Exchange<QueryOrderResponse>(app, query, true);
        ASSERT_FALSE(order.IsFailed());
        EXPECT_EQ(order.data->status, state);
        EXPECT_EQ(order.data->amount, "4.99");
    }
}

TEST(PayCenterClient, BrokenRepliesAreFailuresAndAreNotSentAgain) {
    test::PaymentSandbox server;
    PaymentModuleApp app(server.Settings());
    for (const Scenario scenario : {Scenario::ServerError, Scenario::NotJson, Scenario::NoData}) {
        const std::string card = sandbox::CardFor(scenario);
        const auto reply = Exchange<LaunchCreditCardResponse>(app, CardLaunch(card, card));
        EXPECT_EQ(reply.Status(), 0);
        // The player sees the same general text for all three causes, whatever went wrong on the
        // server.
        EXPECT_EQ(reply.ErrorStringToUser(), "Charge Failed");
    }
    // The pause leaves time for a repeat. Three sent requests for three scenarios show that an
    // answer, however broken, ends the request, while an address that cannot be reached is tried
    // again.
    app.Wait(5);
    EXPECT_THAT(app.Http().sent, SizeIs(3));
    // These texts are empty, of the wrong kind, or hold data of the wrong type. Parsing must yield
    // a failed response for each and must not throw.
    for (const char* text : {"", "null", "[]", R"({"status":1,"data":[]})", R"({"status":1,"data":{"status":"x"}})"}) {
        EXPECT_TRUE(PayCenterResponse::ToObject<QueryOrderResponse>(text).IsFailed()) << text;
    }
}

TEST(PayCenterClient, TheSandboxRefusesAnotherSecret) {
    test::PaymentSandbox server;
    // The address and the other keys remain those of the sandbox, so only the signature can be the
    // cause of the refusal. Here the server's own message reaches the user's text.
    PaymentModuleApp app(server.Settings(R"({"payment": {"payCenterAppSecret": "0123456789abcdef"}})"));
    const auto reply = Exchange<LaunchCreditCardResponse>(app, CardLaunch("4242424242424242", "order"));
    EXPECT_THAT(reply.ErrorStringToUser(), HasSubstr("signature"));
    EXPECT_THAT(server.Orders(), IsEmpty());
}

TEST(PayCenterClient, TriesFiveTimesBehindTheOverlayThenReportsOnce) {
    PaymentModuleApp app(test::SettingsWithKnownKeys(test::kClosedUrl));
    std::vector<std::string> replies;
    LaunchPaypalRequest request([&](const std::string& text) { replies.push_back(text); });
    request.SetWaitName("Screen");
    EXPECT_TRUE(request.Post());

    // The attempts are still going on at this point. The overlay is open, and a second Post is
    // refused because the endpoint is taken.
    app.Wait(2.5);
    EXPECT_TRUE(WaittingUI::Instance->HasOpenedUI());
    EXPECT_FALSE(request.Post());
    app.Wait(10);
    // The count also proves that the refused Post was not queued and sent later.
    EXPECT_THAT(app.Http().sent, SizeIs(5));
    // No server answered, so the client wrote this reply itself, in the shape of a real one.
    // Callers can therefore parse it like any other failure.
    EXPECT_THAT(replies,
                ElementsAre(StartsWith(R"({"info":"","status":0,"error":{"error_code":0,"error_msg":"result=)")));
    EXPECT_FALSE(WaittingUI::Instance->HasOpenedUI());
    // Giving up released the endpoint, so the same request object can be posted again.
    EXPECT_TRUE(request.Post());
}

// An aborted request ends where it is, on its way or waiting to be tried again: it is not sent again, its caller hears
// nothing, and its endpoint takes the next request at once, which hears its own answer.
TEST(PayCenterClient, AnAbortedRequestEndsUnheardAndFreesItsEndpointAtOnce) {
    // The body is the bare order number, not JSON: the callback gets the text as it came, which is
    // enough to tell whose answer it is.
    const test::LoopbackServer server([](const test::ServedRequest& request) {
        return test::ServedReply{.body = request.Parameter("order_no"),
                                 .delaySeconds = request.Parameter("order_no") == "held" ? 60.0 : 0};
    });
    PaymentModuleApp app(test::SettingsWithKnownKeys(server.Url()));
    for (const bool isOnItsWay : {true, false}) {
        SCOPED_TRACE(isOnItsWay ? "on its way" : "waiting to be sent again");
        std::vector<std::string> heard;
        QueryOrderRequest held("held", [&](const std::string& text) { heard.push_back("held " + text); });
        // The second callback would be told of a request that ended without a reply. An abort must
        // reach neither of them.
        held.OnNoReply = [&](const std::string&) { heard.push_back("held, no reply"); };
        // The two rounds catch the request in its two states: under a long timeout it is still
        // waiting for the server, and under a short one it has failed and sits out the 30 seconds
        // before its repeat.
        held.timeout = isOnItsWay ? 30 : 1;
        held.repeatSpace = 30;
        const size_t sent = server.Requests().size();
        ASSERT_TRUE(held.Get());
        // Abort comes after the server has seen the request, so it is proved to work on one that
        // was really sent.
        ASSERT_TRUE(app.WaitUntil([&] { return server.Requests().size() > sent; }, 5));
        ASSERT_TRUE(isOnItsWay || app.WaitUntil([&] { return !app.Http().IsBusy(); }, 10));

        EXPECT_TRUE(PayCenterHttpManager::Abort(QueryOrderRequest::kEndpoint));
        EXPECT_FALSE(PayCenterHttpManager::Abort(QueryOrderRequest::kEndpoint));
        QueryOrderRequest next("next", [&](const std::string& text) { heard.push_back(text); });
        EXPECT_TRUE(next.Get());
        EXPECT_FALSE(next.Get());
        ASSERT_TRUE(app.WaitUntil([&] { return !heard.empty(); }, 5));
        // By then the old timeout and the old repeat would both have fallen due. The count below
        // allows for two requests: the held one and the next.
        app.Wait(35);
        EXPECT_THAT(heard, ElementsAre("next"));
        EXPECT_EQ(server.Requests().size(), sent + 2);
        EXPECT_TRUE(next.Get());  // the next one's end freed its endpoint, and nothing took it from it before
        ASSERT_TRUE(app.WaitUntil([&] { return heard.size() == 2; }, 5));
    }
}

TEST(PayCenterClient, SendsNothingToAMissingOrUnsafeAddress) {
    // The third address only begins like the loopback address; it is a name that may belong to any
    // host, so the host must be compared as a whole. Exchange still gets a reply, as the refusal
    // is reported like a failure.
    for (const char* url : {"", "http://pay.example.com", "http://127.0.0.1.example.com", "file:///etc"}) {
        PaymentModuleApp app(test::SettingsWithKnownKeys(url));
        EXPECT_TRUE(Exchange<LaunchCreditCardResponse>(app, CardLaunch("4242424242424242", "order")).IsFailed());
        EXPECT_THAT(app.Http().sent, IsEmpty()) << url;
    }
}

TEST(PayCenterClient, KeepsSecretsOutOfTheLogWhenTheServerEchoesThem) {
    // The first answer returns the secret and the whole form within an HTTP error. The second is
    // valid JSON that repeats the card in its message and has tokens and a script in its data, so
    // hiding form parameters by name would not be enough.
    const test::LoopbackServer server([](const test::ServedRequest& request) -> test::ServedReply {
        if (request.Parameter("app_order_id") == "echo") return {500, "0123456789abcdef " + request.body};
        return {200, R"({"status":0,"error":{"error_msg":"card 4242 4242 4242 4242, CVC 737"},"data":{"order_no":"N7",
            "url":"https://x/?token=TOKEN1","token":"TOKEN2","helpers":[{"content":"a\"SCRIPT"}]}})"};
    });
    PaymentModuleApp app(test::SettingsWithKnownKeys(server.Url()));
    std::string log;
    for (const char* order : {"echo", "json"}) {
        // The error text is added to the log because callers may log it, so it is held to the same
        // rule.
        log += Exchange<LaunchCreditCardResponse>(app, CardLaunch("4242424242424242", order)).ErrorString();
    }
    for (const std::string& line : app.TakeLog()) log += line;

    // These two finds prove that both exchanges left a trace. Without them an empty log would
    // satisfy the checks that follow.
    EXPECT_THAT(log, AllOf(HasSubstr("Status Code: 500-Internal Server Error"), HasSubstr("N7")));
    // Several entries are fragments, so a value that was masked only in part is caught too:
    // "6789abcdef" is the tail of the secret, and "4242 4242" is the number written with spaces.
    for (const char* secret :
         {"42424242", "4242 4242", "=737", " 737", "TOKEN", "SCRIPT", "the-app-key", "6789abcdef"}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
}

// A launch answered with a redirect fails as any other HTTP error does, and the card's form goes nowhere else: not
// to an address that is not secure, nor to a sound one, where a reply could be taken for the pay centre's.
TEST(PayCenterClient, FollowsNoRedirect) {
    // The reply at the target looks like a completed payment, so following the redirect would turn
    // the launch into a false success. Status 307 asks a client to repeat the method and the body,
    // which here is the card's form.
    test::RedirectTrap trap(R"({"status": 1, "data": {"order_no": "FORGED", "step": "complete"}})");
    PaymentModuleApp app(test::SettingsWithKnownKeys(trap.Url()));
    for (const auto& [name, target] : trap.EveryTarget()) {
        SCOPED_TRACE(name);
        trap.SendTo(target);
        const auto reply = Exchange<LaunchCreditCardResponse>(app, CardLaunch("4242424242424242", "order"));
        EXPECT_TRUE(reply.IsFailed());
        EXPECT_THAT(reply.ErrorString(), HasSubstr("Status Code: 307"));
        EXPECT_THAT(trap.Followed(), IsEmpty());
    }
}

TEST(PayCenterClient, TheDevelopersTestCallIsOneThatTheServerAccepts) {
    test::PaymentSandbox server;
    PaymentModuleApp app(server.Settings());
    // The call returns nothing to check, so the order that appears in the sandbox is the evidence
    // that its parameters and signature were accepted.
    PayCenterCall::Test();
    app.Wait(1);
    ASSERT_THAT(server.Orders(), SizeIs(1));
    EXPECT_EQ(server.Orders()[0].amount, "1");
}

TEST(PayCenterClient, DecryptsTheScriptsItCanAndSkipsTheRest) {
    PaymentModuleApp app(test::SettingsWithKnownKeys(test::kClosedUrl));
    const std::string sealed = "fedcba9876543210#XDJBBDg31IOyb8k9J8kmhg==";
    // A script has two parts divided by one #. "abc" has no divider, the second entry has one too
    // many, the third lacks a name and "short" is too short a first part. Just the last entry is
    // returned, and the four skipped ones log one error between them.
    const LaunchCreditCardData data{
        .helpers = {{"none", "abc"}, {"two", sealed + "#"}, {"", sealed}, {"bad", "short#AAAA"}, {"/pay", sealed}}};
    EXPECT_THAT(data.HelperToJavaScript(), ElementsAre(FieldsAre("/pay", "alert(1)")));
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
}

}  // namespace
