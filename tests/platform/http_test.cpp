/*
 * Runs the client from MakeCurlHttp against small servers on the loopback interface and compares
 * what each side saw. Send starts a request whose callback stores the response in answers, Await
 * polls until the client is idle and takes out the one response, and Fetch joins the two. The
 * servers record the requests that reach them, so a test can also prove that nothing was sent. The
 * last tests need no server: they check the encoding of forms and the recognition of loopback
 * addresses.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/desktop/curl_http.h"
#include "support/loopback_server.h"
#include "support/redirect_trap.h"

namespace platform {
namespace {

using test::LoopbackServer;
using test::ServedReply;
using test::ServedRequest;

struct HttpTest : testing::Test {
    HttpResponse Fetch(HttpRequest request) {
        Send(std::move(request));
        return Await();
    }

    Http::RequestId Send(HttpRequest request) {
        return http->Send(std::move(request), [this](const HttpResponse& response) { answers.push_back(response); });
    }

    HttpResponse Await() {
        // Checked before the first Poll, so a callback run by Send, by Abort or from another
        // thread would be caught here.
        EXPECT_THAT(answers, testing::IsEmpty()) << "answers come from Poll only";
        while (http->IsBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            http->Poll();
        }
        EXPECT_EQ(answers.size(), 1u);
        // Emptying answers readies the fixture for the next request, and at(0) throws if no answer
        // came instead of reading past the end.
        return std::exchange(answers, {}).at(0);
    }

    std::unique_ptr<Http> http = MakeCurlHttp();
    std::vector<HttpResponse> answers;
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyBothWays) {
    const LoopbackServer server(ServedReply{404, "gone", {{"X-Reason", "moved out"}}});
    const std::string body("a\0b", 3);
    const HttpResponse response = Fetch({server.Url("/p?q=1"), HttpMethod::Post, {{"AppVer", "1.0"}}, body});
    // A 404 is still a complete exchange: the outcome is Finished, and only Succeeded tells that
    // the status is bad.
    EXPECT_EQ(response.outcome, HttpOutcome::Finished);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.statusText, "Not Found");
    EXPECT_EQ(response.body, "gone");
    // Asked for in lower case on purpose, as header names are matched without regard to case.
    EXPECT_EQ(response.Header("x-reason"), "moved out");
    // The server is set up with the same "gone" for this request, yet an answer to HEAD carries no
    // body.
    EXPECT_EQ(Fetch({server.Url(), HttpMethod::Head}).body, "");

    const std::vector<ServedRequest> served = server.Requests();
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[0].target, "/p?q=1");
    EXPECT_EQ(served[0].Header("AppVer"), "1.0");
    EXPECT_EQ(served[0].body, body);
    EXPECT_EQ(served[1].method, "HEAD");
}

TEST_F(HttpTest, FollowsRedirectsButNotForEverNorToFiles) {
    const LoopbackServer server([](const ServedRequest& request) -> ServedReply {
        if (request.path == "/end") return {200, "here"};
        // /start leads to /end and /file to a local file; any other path leads to /loop, which
        // therefore leads to itself until the client gives up.
        const char* next = request.path == "/start" ? "/end" : request.path == "/file" ? "file:///dev/null" : "/loop";
        return {302, "", {{"Location", next}}};
    });
    const HttpResponse response = Fetch({server.Url("/start"), HttpMethod::Post, {}, "form"});
    EXPECT_EQ(response.body, "here");
    EXPECT_EQ(response.finalUrl, server.Url("/end"));
    EXPECT_EQ(server.Requests().back().method, "GET");  // a 302 leads to a page, and takes no form there
    EXPECT_EQ(Fetch({server.Url("/loop")}).outcome, HttpOutcome::Error);
    EXPECT_EQ(Fetch({server.Url("/file")}).outcome, HttpOutcome::Error);
}

// Where a redirect leads is checked before anything is sent there, so a form that a 307 would carry on never reaches
// an address that is not secure, and a request that follows none leaves even a sound one unvisited.
TEST_F(HttpTest, ARedirectIsTakenOnlyToASecureAddressAndOnlyAsOftenAsAllowed) {
    test::RedirectTrap trap;
    const HttpRequest form{trap.Url("/pay"), HttpMethod::Post, {}, "card_number=4111111111111111&cvc=737"};
    for (const auto& [name, target] : trap.UnsafeTargets()) {
        SCOPED_TRACE(name);
        trap.SendTo(target);
        const HttpResponse response = Fetch(form);
        EXPECT_EQ(response.outcome, HttpOutcome::Error);
        EXPECT_EQ(response.body, "");
        // Looking at the outcome alone would not do: the client could report an error after the
        // form had already gone out.
        EXPECT_THAT(trap.Captured(), testing::IsEmpty());
    }

    trap.SendTo(trap.SafeTarget().url);
    HttpRequest unfollowed = form;
    // With no redirects allowed, the 307 is handed back as a finished response with its Location,
    // and does not count as an error.
    unfollowed.maxRedirects = 0;
    const HttpResponse redirect = Fetch(unfollowed);
    EXPECT_EQ(redirect.outcome, HttpOutcome::Finished);
    EXPECT_EQ(redirect.status, 307);
    EXPECT_EQ(redirect.Header("Location"), trap.SafeTarget().url);
    EXPECT_THAT(trap.Captured(), testing::IsEmpty());

    EXPECT_EQ(Fetch(form).body, "captured");
    // Nothing had been captured up to here, so the single entry comes from the fetch above.
    ASSERT_EQ(trap.Captured().size(), 1u);
    EXPECT_EQ(trap.Captured()[0].body, form.body);  // a 307 asks for the same request again
}

TEST_F(HttpTest, EveryFailureIsAnsweredOnce) {
    const LoopbackServer slow(ServedReply{.delaySeconds = 60});
    const LoopbackServer wordy(ServedReply{.body = std::string(5000, 'x')});
    // The server waits 60 s before it replies, so the limit of 0.5 s has to end the request.
    EXPECT_EQ(Fetch({.url = slow.Url(), .timeoutSeconds = 0.5}).outcome, HttpOutcome::TimedOut);

    // In order: nobody listening, no address, a scheme other than the web's, a reply of 5000 bytes
    // against a limit of 1000, and a header value whose line break would add a second header.
    const HttpRequest faulty[] = {
        {.url = test::kClosedUrl},
        {.url = ""},
        {.url = "file:///dev/null"},
        {.url = wordy.Url(), .maxReplyBytes = 1000},
        {.url = wordy.Url(), .headers = {{"A", "b\r\nSmuggled: c"}}},
    };
    for (const HttpRequest& request : faulty) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.outcome, HttpOutcome::Error) << request.url;
        EXPECT_NE(response.error, "");
    }

    // Abort does not deliver the answer itself; it comes through Poll like the others, which Await
    // checks.
    http->Abort(Send({slow.Url()}));
    EXPECT_EQ(Await().outcome, HttpOutcome::Aborted);
}

TEST_F(HttpTest, AServerWithAnUntrustedCertificateIsToldNothing) {
    const LoopbackServer impostor(ServedReply{200, "paid"}, LoopbackServer::Security::SelfSigned);
    // A 307 would carry the form on, so the second address tests the certificate check after a
    // redirect as well as on a direct request.
    const LoopbackServer signpost(ServedReply{307, "", {{"Location", impostor.Url()}}});
    for (const std::string& url : {impostor.Url(), signpost.Url()}) {
        const HttpResponse response = Fetch({url, HttpMethod::Post, {}, "card"});
        EXPECT_EQ(response.outcome, HttpOutcome::Error) << url;
        // The text is checked so that some other failure, such as a refused connection, cannot
        // pass for the certificate check.
        EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
        EXPECT_EQ(response.body, "");
    }
    EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST(Url, EncodesAndDecodes) {
    // A space becomes %20 and not a plus, é becomes its two UTF-8 bytes, and the four marks - . _
    // ~ stay as they are.
    EXPECT_EQ(EncodeForm({{"a b", "é&=+"}, {"c", "-._~"}}), "a%20b=%C3%A9%26%3D%2B&c=-._~");
    // Hex digits count in either case and a plus becomes a space. "%zz" and the cut-off "%4" are
    // no valid escapes and stay as they stand.
    EXPECT_EQ(UrlDecode("%C3%a9+%2B%zz%4"), "é +%zz%4");
}

TEST(Url, LoopbackIsDecidedByTheHostAlone) {
    // Upper case, a user and password before the host, a port and a bracketed IPv6 address must
    // not hide the host.
    for (const char* url : {"http://127.0.0.1:8400/x", "HTTPS://LocalHost", "http://u:p@[::1]:80/"}) {
        EXPECT_TRUE(IsLoopbackUrl(url)) << url;
    }
    // Here the loopback name is only the start of a longer host, the user name before the @, or
    // part of the path.
    for (const char* url : {"http://127.0.0.1.example", "http://localhost@a.example", "http://a.example/@localhost"}) {
        EXPECT_FALSE(IsLoopbackUrl(url)) << url;
    }
}

}  // namespace
}  // namespace platform
