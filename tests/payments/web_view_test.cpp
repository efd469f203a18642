/*
 * Checks the in-app web view in widening steps: reading HTML into blocks, following or refusing
 * addresses, dropping late answers, and at last a whole payment against a separate server program.
 * Loads finish while the app is being stepped, so a test calls Load, waits with Settle, and only
 * then looks at the address, the blocks or the errors gathered by its callbacks. A refused address
 * is the exception, as its error arrives within Load itself.
 */
#include "platform/web_view.h"

#include <csignal>

#include "payments/module_app.h"
#include "payments/pay_center/pay_center_request.h"
#include "payments/pay_center/pay_center_response.h"
#include "support/loopback_server.h"
#include "support/process.h"
#include "support/redirect_trap.h"

using namespace NetWorkPayC;
using namespace platform;
using namespace testing;
using Kind = WebPage::Block::Kind;

namespace {

// A failed ASSERT leaves only this helper, not the test that called it, so the test runs on to its
// own checks after a timeout.
void Settle(test::TestApp& app, const WebView& view) {
    ASSERT_TRUE(app.WaitUntil([&] { return !view.IsLoading(); }));
}

TEST(WebPageReading, YieldsTextAndLinksInOrder) {
    // Packs the awkward cases into one page: a ">" inside style and inside a quoted attribute, a
    // tag inside a script, a link inside a comment, a data-href ahead of the real href, and a last
    // tag that never ends.
    const WebPage page = WebPage::FromHtml(R"(<!doctype html><TITLE>A &amp; B</title><style>p>a{}</style>
        <!-- <a href="no">hidden</a> --><h1>Pay <b>now</b></h1><script>if (a<b) "<p>"</SCRIPT>
        1 < 2 &#x20AC;&unknown;<a title='>' data-href=no href="ok?a=1&amp;b=2"><div>Go
        on</div></a><a href=//other/x>Other<a href=")",
                                           "https://host/pay/page?x=/y");
    EXPECT_EQ(page.title, "A & B");
    // Style, script, comment and the unfinished tag yield no block. A "<" followed by a space
    // stays text, and an unknown entity is left as written. The slash in the base's query does not
    // count as part of its path, so "ok" lands in /pay/.
    EXPECT_THAT(page.blocks,
                ElementsAre(FieldsAre(Kind::Heading, "Pay now", ""), FieldsAre(Kind::Text, "1 < 2 €&unknown;", ""),
                            FieldsAre(Kind::Link, "Go on", "https://host/pay/ok?a=1&b=2"),
                            FieldsAre(Kind::Link, "Other", "https://other/x")));
    // A base without a path gets a slash, "/d" replaces path and query, and "?d" keeps the path
    // and replaces only the query.
    EXPECT_EQ(ResolveUrl("http://host:1", "a"), "http://host:1/a");
    EXPECT_EQ(ResolveUrl("http://host/a/b?c", "/d"), "http://host/d");
    EXPECT_EQ(ResolveUrl("http://host/a/b?c", "?d"), "http://host/a/b?d");
}

TEST(InAppWebView, ReportsWhereARedirectLedEvenIfNobodyAnswersThere) {
    test::TestApp app;
    const std::string end = std::string(test::kClosedUrl) + "/success";
    const test::LoopbackServer server(test::ServedReply{302, "", {{"Location", end}}});
    WebView view(app.Http());
    int errors = 0;
    view.onPageErrorReceived = [&](const std::string&) { ++errors; };
    view.Load(server.Url());
    Settle(app, view);
    EXPECT_EQ(view.Url(), end);
    EXPECT_EQ(errors, 1);

    // No Settle is needed, as each refusal is reported before Load returns: 1 + 3 gives 4 errors,
    // while the request count stays at the one from the first load.
    for (const char* unsafe : {"file:///etc/passwd", "javascript:x()", "http://pay.example.com"}) view.Load(unsafe);
    EXPECT_EQ(errors, 4);
    EXPECT_THAT(app.Http().sent, SizeIs(1));
    view.AddJavaScript("x");
    EXPECT_THAT(view.Scripts(), IsEmpty());
}

// Each hop of a redirect is checked before the page is fetched from it: none that is not secure is asked for anything.
TEST(InAppWebView, FetchesNothingFromARedirectToAnAddressThatIsNotSecure) {
    test::TestApp app;
    test::RedirectTrap trap;
    WebView view(app.Http());
    std::vector<std::string> errors;
    view.onPageErrorReceived = [&](const std::string& error) { errors.push_back(error); };
    for (const auto& [name, target] : trap.UnsafeTargets()) {
        SCOPED_TRACE(name);
        trap.SendTo(target);
        view.Load(trap.Url("/page"));
        Settle(app, view);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("not secure")));
        EXPECT_EQ(view.Page().blocks.at(0).text, "This page can't be opened");
        EXPECT_THAT(trap.Captured(), IsEmpty());
        // Emptied each round, so that every target has to produce its own single error.
        errors.clear();
    }
    EXPECT_THAT(trap.Followed(), ElementsAre(Field(&test::ServedRequest::path, "/hop")));

    // The counterpart: the same page with an acceptable target loads, so it is the target that
    // gets refused and not redirects as such.
    trap.SendTo(trap.SafeTarget().url);
    view.Load(trap.Url("/page"));
    Settle(app, view);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(view.Url(), trap.SafeTarget().url);
    EXPECT_EQ(view.Page().blocks.at(0).text, "captured");
}

TEST(InAppWebView, DropsTheAnswerOfALoadThatWasReplacedOrOutlivedItsView) {
    test::TestApp app;
    const test::LoopbackServer server([](const auto& request) { return test::ServedReply{200, request.path}; });
    auto view = std::make_unique<WebView>(app.Http());
    std::vector<std::string> events;
    // The server sends back the path as the body, so the text names the load that finished. The
    // callback reads through view, which is null after the reset, so it must not run then.
    view->onPageFinished = [&](int, const std::string&) { events.push_back(view->Page().blocks.at(0).text); };
    view->onPageErrorReceived = [&](const std::string& error) { events.push_back(error); };
    view->Load(server.Url("/first"));
    view->Load(server.Url("/second"));
    Settle(app, *view);
    view->GoBack();
    Settle(app, *view);
    view->Load(server.Url("/third"));
    view.reset();
    app.Step(5);
    // The first load was replaced and reports nothing, yet GoBack still returns to its address.
    // The third never reports, although the app is stepped for a while after its view is gone.
    EXPECT_THAT(events, ElementsAre("/second", "/first"));
}

TEST(SandboxProgram, ItsPageDecidesTheOrder) {
    test::Process program("sandbox_server", {});
    test::PaymentModuleApp app(program.ReadLine().value());
    std::string reply;
    const auto store = [&](const std::string& text) { reply = text; };
    // Takes the reply and leaves it empty, so that the next wait cannot end on an old answer.
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    const auto await = [&] {
        EXPECT_TRUE(app.WaitUntil([&] { return !reply.empty(); }));
        return std::exchange(reply, "");
    };

    for (const auto& [choice, state] : {std::pair("Pay", 3), {"Decline", 2}, {"Cancel", 9}}) {
        LaunchPaypalRequest request(store);
        for (const char* name : {"app_order_id", "callback_url", "currency"}) request.AddParam(name, choice);
        request.AddParam("amount", 5.0);
        request.Post();
        const LaunchPaypalData launch = PayCenterResponse::ToObject<LaunchPaypalResponse>(await()).data.value();

        WebView view(app.Http());
        view.Load(launch.url);
        Settle(app, view);
        // A copy, because the loads below replace the view's page while link still points into
        // these blocks.
        const std::vector<WebPage::Block> blocks = view.Page().blocks;
        EXPECT_THAT(blocks, Contains(FieldsAre(Kind::Heading, "$5 by PayPal", "")));
        // The monitored text must be missing at first, or finding it after the choice would prove
        // nothing.
        EXPECT_THAT(view.Url(), Not(HasSubstr(launch.monitor.sub_string.at(0))));
        const auto link = std::ranges::find(blocks, choice, &WebPage::Block::text);
        ASSERT_NE(link, blocks.end());
        // An order that has ended stays as it is, whatever is chosen afterwards.
        for (const std::string& url : {link->url, blocks.back().url}) {
            view.Load(url);
            Settle(app, view);
            EXPECT_THAT(view.Url(), HasSubstr(launch.monitor.sub_string.at(0)));
        }

        // Asked only after both loads. For "Pay" the state must still be 3, even though the page's
        // last link was opened afterwards.
        QueryOrderRequest(launch.order_no, store).Get();
        EXPECT_EQ(PayCenterResponse::ToObject<QueryOrderResponse>(await()).data.value().status, state);
    }
    // An exit code of 0 shows that the program shuts down in order when asked to terminate.
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

}  // namespace
