// Feature flags, read from a loopback server.
#include <gmock/gmock.h>

#include "services/flags/config_cat_handler.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;

// Doubled braces are literal braces to fmt, so the result is an ordinary JSON object with the
// address filled in.
test::TestOptions FlagsAt(const std::string& url) {
    return {.settings = fmt::format(R"({{"network": {{"flagServiceUrl": "{}"}}}})", url)};
}

// Asks for all at once, and returns every call back.
std::vector<bool> Read(test::TestApp& app, const std::vector<std::string>& flags) {
    std::vector<bool> answers;
    for (const std::string& flag : flags) {
        ConfigCatHandler::LoadConfigAsync([&](bool value) { answers.push_back(value); }, flag);
    }
    app.WaitUntil([&] { return answers.size() >= flags.size(); });
    // One more step lets a surplus callback arrive, which would make the list longer than
    // expected.
    app.Step();
    return answers;
}

TEST(FeatureFlags, ReadsShareOneDownloadForAMinute) {
    const test::LoopbackServer server(
        test::ServedReply{.body = R"({"f":{"on":{"v":{"b":true}},"off":{"v":{"b":false}},"text":{"v":{"s":"x"}}}})"});
    test::TestApp app(FlagsAt(server.Url()));
    ConfigCatHandler::Initialize("first/key");
    // A later key is ignored: the path requested below still holds the first one.
    ConfigCatHandler::Initialize("second");
    // An empty flag name answers true. A flag that holds text and one that does not exist both
    // answer false.
    EXPECT_THAT(Read(app, {"", "on", "off", "text", "missing"}), ElementsAre(true, true, false, false, false));
    EXPECT_THAT(Read(app, {"on"}), ElementsAre(true));
    // An assertion that ends the test, since reading the first request of an empty list would be
    // undefined.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/configuration-files/first/key/config_v6.json");

    // One second past the minute, so the next read has to download again.
    app.SkipClock(61);
    const Task<bool> read = ConfigCatHandler::LoadConfigAsync({}, "on");
    // Disposing while the download is under way must not lose the read, which still completes with
    // the served value.
    ConfigCatHandler::Dispose();
    ASSERT_TRUE(app.WaitUntil([&] { return read.IsCompleted(); }));
    EXPECT_TRUE(read.Result());
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(FeatureFlags, AFailingServiceAnswersFalseWithAWarning) {
    // The served flag is text where a truth value belongs. The second address has nothing
    // listening, so a bad answer and no answer are held to the same result.
    const test::LoopbackServer garbled(test::ServedReply{.body = R"({"f":{"on":{"v":{"b":"yes"}}}})"});
    for (const std::string& url : {garbled.Url(), std::string(test::kClosedUrl)}) {
        test::TestApp app(FlagsAt(url));
        ConfigCatHandler::Initialize("key");
        EXPECT_THAT(Read(app, {"on"}), ElementsAre(false));
        EXPECT_THAT(app.TakeLog(), testing::Contains(testing::HasSubstr("ConfigCat ConfigCat[110")));
    }
}

TEST(FeatureFlags, WithoutAUsableKeyEveryReadIsFalseAndAnError) {
    test::TestApp app;
    ConfigCatHandler::Initialize("");
    ConfigCatHandler::Initialize("../other?x=");
    // Even the empty flag name, which answers true with a usable key, is false here. The key
    // becomes part of the request's path, and with these two no request is sent at all.
    EXPECT_THAT(Read(app, {"", "on"}), ElementsAre(false, false));
    EXPECT_EQ(app.TakeErrors().size(), 2u);
    EXPECT_TRUE(app.Http().sent.empty());
}

}  // namespace
}  // namespace Varnholt
