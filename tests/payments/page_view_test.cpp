// The payment page as the player sees it in the game's browser, on a page as long as a page may be.
#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/ui/scroll_view.h"
#include "payments/web_view/payment_web_view_canvas.h"
#include "payments/web_view/web_view_frame.h"
#include "shop_app.h"

namespace {

using namespace test;

constexpr int kBlocks = 40;
constexpr engine::Vec2 kOnThePage{270, 400};

// Full paragraphs, each of words that name it, with a short link after every tenth.
std::string LongPage() {
    std::string html;
    for (int block = 0; block < kBlocks; ++block) {
        std::string text;
        while (text.size() < platform::WebPage::kMaxBlockBytes) text += fmt::format("para{} words ", block);
        html += "<p>" + text + "</p>";
        if (block % 10 == 5) html += fmt::format(R"(<a href="/next{0}">Link {0}</a>)", block);
    }
    return html;
}

std::size_t Triangles() {
    return engine::Graphics::BuildDrawList().indices.size() / 3;
}

TEST(PaymentPageView, ALongPageDrawsWhatIsInViewAndItsLinksWorkWhereverItIsScrolled) {
    ShopApp shop;
    GameApp& app = shop.app;
    shop.replies["/page"] = LongPage();
    shop.replies["/next35"] = "<p>The next page</p>";
    PaymentWebViewCanvas::Instance->Show(
        {}, {.deposite_type = "paypal", .order_no = "A", .url = "https://pay.test/page", .sub_string = {"/end"}});
    app.Wait(1);
    const auto frame = PaymentWebViewCanvas::Instance->Object().GetComponentInChildren<WebViewFrame>();
    ASSERT_EQ(frame->Browser().Page().blocks.size(), kBlocks + 4u);

    // Drawn whole, the page would be two triangles for each of its 80,000 letters. A screen shows less than two
    // paragraphs, and a paragraph partly in view is drawn whole: never more than four paragraphs' worth.
    const std::size_t screenful = 2 * 4 * platform::WebPage::kMaxBlockBytes;
    EXPECT_LT(Triangles(), screenful);
    EXPECT_TRUE(app.HasText("para0 words"));
    EXPECT_FALSE(app.HasText("para39 words"));

    int notches = 0;
    while (!app.HasButton("Link 35") && notches < 5000) {
        app.Scroll(kOnThePage, -10);
        notches += 10;
    }
    EXPECT_LT(Triangles(), screenful);
    EXPECT_TRUE(app.HasText("para35 words"));
    EXPECT_FALSE(app.HasText("para0 words"));
    EXPECT_FALSE(app.HasButton("Link 5"));
    app.TapButton("Link 35");
    app.Wait(1);
    EXPECT_THAT(shop.SentTo("/next35"), testing::SizeIs(1));
    EXPECT_TRUE(app.HasText("The next page"));
}

}  // namespace
