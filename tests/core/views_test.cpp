// The small components and helpers for views.
#include <gmock/gmock.h>

#include "core/views/debug_extension.h"
#include "core/views/do_not_destroy.h"
#include "core/views/layout_auto_refresher.h"
#include "core/views/log_toggle.h"
#include "core/views/progress_bar.h"
#include "core/views/progress_bar_view.h"
#include "core/views/scroll_rect_helper.h"
#include "core/views/utils.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "platform/picture.h"
#include "scenes/kit/surfaces.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The order of the members matters: the canvas is created while app is already there, and goes out
// of use before it.
class Views : public testing::Test {
protected:
    test::TestApp app;
    SceneObject& canvas = kit::RootCanvas("Canvas");
};

TEST_F(Views, AListScrollsToAnItemAtOnceOrSmoothly) {
    const auto list = kit::ScrollList(canvas, "List", kit::Sized({500, 200}), 0);
    for (int i = 0; i < 12; ++i) kit::Node(*list->content, "Row", kit::Sized({500, 100}));
    app.Step();

    // The rows have the indexes 0 to 11, so 12 is out of range and leaves the list at its top,
    // which is 1.
    ScrollRectHelper::ScrollToIndex(list, 12);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1);
    ScrollRectHelper::ScrollToIndex(list, 3);  // 350 below the content's top, which is 100 above the centre
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.55, 1e-4);

    ScrollRectHelper::ScrollToNormalized(list, 0.05f, true, 1, list.Get());
    // Halfway through the one-second scroll the list is midway between 0.55 and 0.05. The wider
    // tolerance allows for where the frames fall.
    app.Wait(0.5);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.3, 0.02);
    app.Wait(0.6);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.05, 1e-4);
}

TEST_F(Views, OnlyAMarkedObjectOutlivesItsScene) {
    const Ref<SceneObject> plain = SceneObject::Create("Plain");
    const auto kept = SceneObject::Create("Kept").AddComponent<DoNotDestroy>();
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    app.Step(2);
    // A Ref turns false once its object is destroyed, so it can be asked safely after the scene
    // has gone.
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept);
}

TEST_F(Views, TheRefresherNeverLeavesALayoutOff) {
    SceneObject& row = kit::Row(canvas, "Row", kit::Fill(), 0);
    row.AddComponent<LayoutAutoRefresher>();
    const auto group = row.GetComponent<LayoutGroup>();
    // The layout is switched about once a second, and the checks fall 0.2 seconds after each
    // switch: off at 1.2, on at 2.2, off at 3.2.
    app.Wait(1.2);
    EXPECT_FALSE(group->Enabled());
    app.Wait(1);
    EXPECT_TRUE(group->Enabled());
    app.Wait(1);
    EXPECT_FALSE(group->Enabled());
    // The row is deactivated while its layout is off. The refresher has to switch it on again as
    // it stops, or the row would come back without a working layout.
    row.SetActive(false);
    app.Wait(3);
    EXPECT_TRUE(group->Enabled());
}

TEST_F(Views, ABarShowsWhatIsLeft) {
    const auto bar = canvas.AddComponent<ProgressBarView>();
    bar->m_Slider = kit::ProgressBar(canvas, kit::Fill());
    bar->m_PercentageText = kit::Text(canvas, "", kit::Fill());
    bar->IsDecrease = true;
    bar->ExtraText = "Left ";
    bar->Init(7);
    bar->Value(2);
    app.Wait(0.6);
    // With IsDecrease the bar shows the remainder, 7 - 2 = 5 of 7, and 0.714 is written as 71 %.
    // The wait gives the display time to reach it.
    EXPECT_FLOAT_EQ(bar->m_Slider->FillAmount(), 5.f / 7);
    EXPECT_EQ(bar->m_PercentageText->Text(), "Left 71 %");
}

TEST_F(Views, TheNewestBarTakesTheStaticCalls) {
    struct StepBar : ProgressBar<int> {
        void ShowProgress(int value) override { left = maxValue - value; }
        int left = 0;
    };
    const auto older = canvas.AddComponent<StepBar>();
    const auto newer = canvas.AddComponent<StepBar>();
    StepBar::Init(10);
    StepBar::Value(3);
    // The older bar keeps its initial 0, which shows that the static calls go to one bar and not
    // to both. The newer one gets 10 - 3 = 7.
    EXPECT_EQ(older->left, 0);
    EXPECT_EQ(newer->left, 7);
}

TEST_F(Views, ADownloadGivesASpriteOrNothing) {
    const std::string file = app.data.PathOf("picture.png");
    ASSERT_TRUE(platform::WritePng({3, 2}, file));
    const test::LoopbackServer server([png = *platform::ReadFile(file)](const test::ServedRequest& request) {
        return test::ServedReply{request.path == "/missing" ? 404 : 200, request.path == "/png" ? png : "text"};
    });
    const auto download = [&](std::string_view path) {
        std::optional<Sprite> result;
        Utils::DownloadImage(server.Url(path), [&](Sprite sprite) { result = sprite; });
        // The callback writes to a local variable, so the lambda must not return before it has
        // run. It is expected on failure too, with an empty sprite; without that call the wait
        // would not be met.
        app.WaitUntil([&] { return result.has_value(); });
        return result.value();
    };

    EXPECT_EQ(download("/png").Size(), Vec2(3, 2));
    EXPECT_FALSE(download("/missing"));
    EXPECT_FALSE(download("/text"));
    // Exactly one error for each failed download, in the order of the calls: a missing file, then
    // an answer with status 200 that cannot be read as a picture.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("404"), HasSubstr("not a picture")));
}

TEST_F(Views, LogLinesAreColouredAndCanBeSilencedUntilShutdown) {
    EXPECT_EQ(DebugExtension::Format("x", "Red"), "<color=red>x</color>");
    EXPECT_EQ(DebugExtension::NormalizeColor("#AbC"), "#AbC");
    // Seven digits do not make a hex colour with its sign, so the text is treated as a name and
    // put in lower case. A value with the sign keeps its case.
    EXPECT_EQ(DebugExtension::NormalizeColor("ABCDEF1"), "abcdef1");

    canvas.AddComponent<LogToggle>();
    DebugExtension::LogError("unheard");
    // Silencing ends with the session. The one line found afterwards is the later one, with the
    // alpha value FF added to its colour.
    app.Restart();
    DebugExtension::Log("heard", Color::Hex(0xFF8000));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("<color=#FF8000FF>heard</color>"));
}

TEST(ViewUtils, ReadTextsAndDates) {
    EXPECT_TRUE(Utils::IsEmpty(" \t\u00A0"));
    // The letter after an apostrophe stays small, accented letters change case as well, and a word
    // in capitals is kept as an abbreviation.
    EXPECT_EQ(Utils::ToTitleCase("it's éCLAIR time, VIP"), "It's Éclair Time, VIP");
    for (const char* address : {"a.b+c@example.com", "Ann <ann@host>", "\"a b\"@[127.0.0.1]"}) {
        EXPECT_TRUE(Utils::IsValid(address)) << address;
    }
    for (const char* address : {"", "plain", "@host", "a@", "a@b@c", "a@b c", ".a@b"}) {
        EXPECT_FALSE(Utils::IsValid(address)) << address;
    }

    const DateTime noon(2026, 2, 28, 12);
    EXPECT_EQ(Utils::CovertToDateTime("2026-02-28 12:00:00"), noon);
    EXPECT_EQ(Utils::CovertToDateTime(std::nullopt), DateTime::MinValue());
    // A well-formed text with an impossible day throws, while a missing one gives the minimum
    // date. The 89.6 seconds below are rounded to 90, not cut to 89.
    EXPECT_THROW(Utils::CovertToDateTime("2026-02-30 12:00:00"), std::invalid_argument);
    EXPECT_EQ(Utils::GetTotalSeconds(noon, noon.AddSeconds(89.6)), 90);
}

}  // namespace
}  // namespace Varnholt
