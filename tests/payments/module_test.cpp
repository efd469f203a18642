/*
 * Checks the module's shared services and the toolbox functions that the payment code builds on.
 * Tests of the module itself start a PaymentModuleApp, while those of clocks and functions need at
 * most a bare TestApp, whose time moves when Wait or Frame is called. That makes exact times and
 * rounding predictable. Functions that can fail report it by an empty result and a logged error,
 * which the tests collect with TakeErrors.
 */
#include "engine/serial/json_value.h"
#include "engine/ui/label.h"
#include "payments/module/function_define.h"
#include "payments/module/interval_time.h"
#include "payments/module/server_time_tool.h"
#include "payments/module/waitting_ui.h"
#include "payments/module_app.h"
#include "payments/toolbox/aes_utils.h"
#include "payments/toolbox/helper_funcs.h"
#include "payments/toolbox/random_center.h"
#include "platform/headless/scripted_services.h"

using namespace engine;
using namespace testing;
using namespace HelperFuncs;
using test::PaymentModuleApp;

namespace {

TEST(PaymentModule, KeepsItsUserIdAndItsFirstInstance) {
    PaymentModuleApp app;
    const int userId = GetUserId();
    EXPECT_THAT(userId, AllOf(Ge(10000), Lt(50000)));
    // The restart discards the running scene, so the module is built anew, and an equal id can
    // then come only from what was stored.
    app.Restart();
    app.BuildModule();
    EXPECT_EQ(GetUserId(), userId);

    const auto second = SceneObject::Create("Second").AddComponent<FunctionDefine>();
    // The surplus component is gone after a step, which turns the reference false. The instance
    // that was there first goes on serving GetUserId.
    app.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GetUserId(), userId);
    EXPECT_THAT(dynamic_cast<platform::ScriptedPermissions&>(*Device().permissions).requested,
                ElementsAreArray(FunctionDefine::permissionStr));
}

TEST(PaymentModule, TheClockKeepsItsMarkAndRoundsTiesToEven) {
    test::TestApp app;
    ServerTimeTool::Set(1000);
    app.Frame(2.5);
    // None of these values is ahead of the clock, which already reads 1002.5, so it is not set
    // back. 1002.5 then rounds to 1002 and, a second later, 1003.5 to 1004: a tie goes to the even
    // number.
    for (const double ignored : {1000, 0, -5}) ServerTimeTool::Set(ignored);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1002);
    app.Frame(1);
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1004);
}

TEST(PaymentModule, OneTimerDriftsAndTheOtherKeepsItsPhase) {
    test::TestApp app;
    IntervalTime drifting(1);
    HighIntervalTime steady(1);
    std::string ticks;
    // The checks fall at 0, 1.3, 2.1 and 2.5 seconds. The drifting timer starts anew from 1.3, is
    // not due at 2.1 and fires at 2.5. The steady one fires at once, keeps to whole seconds and so
    // fires at 1.3 and 2.1, but not at 2.5, as its next mark is 3.
    for (const double seconds : {0.0, 1.3, 0.8, 0.4}) {
        app.Wait(seconds);
        ticks += {drifting.IsNextTime() ? 'D' : '-', steady.IsNextTime() ? 'S' : '-', ' '};
    }
    EXPECT_EQ(ticks, "-S DS -S D- ");
}

TEST(PaymentModule, AWaitNameHasOneCellUntilItsScreenGoes) {
    PaymentModuleApp app;
    WaittingUI& overlay = *WaittingUI::Instance;
    SceneObject& screen = SceneObject::Create("Screen");
    overlay.Show("a", screen, "Loading");
    EXPECT_EQ(screen.Find("Waitting_Screen")->GetComponentInChildren<Label>()->Text(), "Loading");
    // Showing a name again replaces its cell. The empty text leaves no label, and the screen still
    // has one child.
    overlay.Show("a", screen, "");
    EXPECT_EQ(screen.ChildCount(), 1);
    EXPECT_FALSE(screen.GetComponentInChildren<Label>());

    // The screen is destroyed without a Hide. Its cell must not count as open afterwards, or the
    // overlay would block for good.
    screen.DestroyNow();
    EXPECT_FALSE(overlay.HasOpenedUI());
    overlay.Show("a", {}, "");
    EXPECT_TRUE(overlay.HasOpenedUI());
    overlay.Hide("a");
    EXPECT_FALSE(overlay.HasOpenedUI());
}

TEST(PaymentToolbox, WritesMoneyNumbersAndTimes) {
    // AutoDoubleCash rounds up to cents, 1.001 to 1.01, but forgives a trace such as 1.00001. The
    // 45 form rounds to the nearest cent and the Old form cuts, yet it keeps 0.29, although 0.29 *
    // 100 is slightly below 29 in binary. A span of exactly 86400 seconds is still written in
    // hours; one second more makes it a day.
    const std::pair<std::string, const char*> cases[] = {
        {AutoDoubleCash(100), "100"},
        {AutoDoubleCash(12.3), "12.3"},
        {AutoDoubleCash(12.05), "12.05"},
        {AutoDoubleCash(1.001), "1.01"},
        {AutoDoubleCash(1.00001), "1"},
        {AutoDoubleCash(4.99f), "4.99"},
        {AutoDoubleCash(2.04, 5), "2"},
        {AutoDoubleCash(2.25, 5), "2.3"},
        {AutoDoubleCash45(1.004), "1"},
        {AutoDoubleCashOld(1.109), "1.1"},
        {AutoDoubleCashOld(0.29), "0.29"},
        {AutoDoubleCashEx(3.14), "3.1"},
        {CurrencyToStringStart1(1, "1,200.50"), "$1200.5"},
        {CurrencyToStringStart0(2, 15), "15%"},
        {NumberToDotNumber(1234567), "1,234,567"},
        {NumberToDotNumber(-100000), "-100,000"},
        {TimeSpanToDate(86400), "24:00:00"},
        {TimeSpanToDate(86401), "1 Day"},
        {TimeSpanToDate(93600), "1Day2h"},
        {TimeSpanToDate(172800), "2 Days"},
        {TimeSpanToFullDate(90061), "1d:01:01:01"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(PaymentToolbox, AnOrderIdFollowsTheLocalClockButNotTheSeed) {
    std::set<std::string> ids;
    for (int launch = 0; launch < 3; ++launch) {
        // Noon in UTC on 5 March is one o'clock on the 6th at 13 hours ahead. Date and
        // milliseconds both follow local time: 1772712000 + 46800 = 1772758800.
        const test::TestApp app({.utcOffsetSeconds = 13 * 3600});
        const std::string id = GenerateOrderId(12345);
        EXPECT_THAT(id, MatchesRegex("2026-3-6-1772758800000-[1-9][0-9]{5}-12345"));
        ids.insert(id);
    }
    // Six random digits may coincide by chance, so the test asks for more than one distinct id and
    // not for three.
    EXPECT_GT(ids.size(), 1u);
}

TEST(PaymentToolbox, ChecksMailAddressesAndMoneyCharacters) {
    for (const char* good : {"Ann.Lee@Mail.COM", "a_b@x1.com.au"}) EXPECT_TRUE(IsEmailString(good)) << good;
    for (const char* bad : {"", "a@b.c.com", "a@b.info", "a@b-c.com", "a@b.com\n", " a@b.com"}) {
        EXPECT_FALSE(IsEmailString(bad)) << bad;
    }
    EXPECT_TRUE(IsEmailStringOld("a@b-c.info"));
    for (const char* bad : {"a@.com", "a@b.", "a..b@c.de", "a@b@c.de", "a@b.c-d"}) EXPECT_FALSE(IsEmailStringOld(bad));
    EXPECT_TRUE(IsCashChar("1.", '$'));
    EXPECT_FALSE(IsCashChar("1.", '.'));
    EXPECT_FALSE(IsCashCharNoMark("", '$'));
}

TEST(PaymentToolbox, DecompressesWhatOthersMadeWithinALimit) {
    test::TestApp app;
    EXPECT_EQ(ZipDecompress("eJx7v3t/xuGVOTn5AB7vBYU="), "héllo");  // with a byte-order mark
    EXPECT_EQ(ZipDecompress(ZipCompress("héllo")), "héllo");
    // The three fail at different stages: one is not Base64, one decodes to bytes that are no
    // compressed data, and one is sound but unpacks to 5 MiB, beyond the limit.
    for (const std::string& bad :
         {std::string("no base64!"), std::string("AAAA"), ZipCompress(std::string(5 << 20, 'a'))}) {
        EXPECT_TRUE(ZipDecompress(bad).empty());
        EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("ZipDecompress fail ")));
    }
}

TEST(PaymentToolbox, EncryptsTheSameMessageDifferentlyFromItsFirstBlockOn) {
    test::TestApp app;
    const std::string key = "0123456789abcdef";
    EXPECT_EQ(AESUtils::AESDecrypt(key, "vCZPP5h7vDdCK9yJlpLyMm20omHCl5FcOrYyDt0JYDM="), R"({"a":"1"})");
    // The sealed bytes are one block of 16 ahead of the padded message. Padding adds at least one
    // byte, so an empty message takes 16 + 16 = 32, and 16 letters already need 16 + 32 = 48, as
    // 17 do.
    for (const auto& [length, sealedLength] : {std::pair(0, 32u), {16, 48u}, {17, 48u}}) {
        const std::string message(length, 'm');
        const std::string sealed = AESUtils::AESEncrypt(key, message).value();
        EXPECT_EQ(Base64StringToString(sealed).size(), sealedLength);
        // Twenty Base64 letters cover 15 bytes, all within the first block, so that block itself
        // must differ between two encryptions of one message.
        EXPECT_NE(sealed.substr(0, 20), AESUtils::AESEncrypt(key, message)->substr(0, 20));
        EXPECT_EQ(AESUtils::AESDecrypt(key, sealed), message);
        EXPECT_EQ(AESUtils::AesDecrypt2(key, AESUtils::AesEncrypt2(key, message)), message);
    }
    EXPECT_FALSE(AESUtils::AESEncrypt("short", "m"));
    EXPECT_FALSE(AESUtils::AESDecrypt(key, "AAAA"));
    EXPECT_THAT(app.TakeErrors(), SizeIs(2));
}

TEST(PaymentToolbox, DrawsWithoutRepeating) {
    const test::TestApp app;
    const std::vector<int> drawn = RandomCenter::Instance().GetRandomList(0, 10, 9);
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), SizeIs(9));
    // The upper bound is excluded: from 2 to 5 there are just three values. Asking for all of them
    // returns them in order, not shuffled.
    EXPECT_THAT(RandomCenter::Instance().GetRandomList(2, 5, 3), ElementsAre(2, 3, 4));
    RandomIdxs pool;
    pool.Reset(3);
    EXPECT_THAT((std::vector{pool.GetValue(), pool.GetValue(), pool.GetValue()}), UnorderedElementsAre(0, 1, 2));
}

}  // namespace
