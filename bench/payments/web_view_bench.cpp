// A frame of the payment page's browser: a small page, and one as large as a page may be (200 blocks of 2,000
// characters), at rest at its top and while it scrolls through at a steady speed.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "allocation_count.h"
#include "discarding_gpu.h"
#include "engine/ui/scroll_view.h"
#include "payments/web_view/payment_web_view_canvas.h"
#include "payments/web_view/web_view_frame.h"
#include "process_usage.h"
#include "support/puzzle.h"

namespace {

using namespace engine;

constexpr const char* kSmallPage = R"(<title>Pay</title><h1>$4.99 by PayPal</h1><p>500 coins for Mirefell.</p>
    <a href="/pay">Pay</a><a href="/cancel">Cancel</a>)";
constexpr double kMegabyte = 1024.0 * 1024.0;

// Every tenth block is a link; the rest are paragraphs. Each block holds exactly as much as a block may.
std::string LargestPage() {
    constexpr const char* kWords[] = {"amount", "card", "order", "total", "secure", "verify", "merchant", "receipt"};
    std::string html = "<title>Pay</title>";
    for (std::size_t block = 0; block < platform::WebPage::kMaxBlocks; ++block) {
        std::string text;
        for (std::size_t word = 0; text.size() < platform::WebPage::kMaxBlockBytes; ++word) {
            text += fmt::format("{}{} ", kWords[(block + word) % std::size(kWords)], word % 97);
        }
        text.resize(platform::WebPage::kMaxBlockBytes);
        html += block % 10 == 9 ? fmt::format("<a href=\"/next{}\">{}</a>", block, text) : "<p>" + text + "</p>";
    }
    return html;
}

// The game on its menu, with the page open in its browser and drawn once.
struct OpenPage {
    explicit OpenPage(std::string html) {
        Device().gpu = std::make_unique<DiscardingGpu>();
        test::SaveAtLevel(app.data, 4);
        app.Http().responder = [html = std::move(html)](const platform::HttpRequest& request) {
            return platform::HttpResponse{.status = 200, .body = html, .finalUrl = request.url};
        };
        app.WaitForButton("Play");
        app.Wait(2);
        heapBefore = HeapBytes();
        PaymentWebViewCanvas::Instance->Show(
            {}, {.deposite_type = "paypal", .order_no = "A", .url = "https://pay.test/page", .sub_string = {"/end"}});
        app.Wait(1);
        const auto frame = PaymentWebViewCanvas::Instance->Object().GetComponentInChildren<WebViewFrame>();
        view = frame->content->Parent()->GetComponent<ScrollView>();
    }

    void Report(benchmark::State& state) {
        const auto* gpu = static_cast<const DiscardingGpu*>(Device().gpu.get());
        state.counters["triangles"] = static_cast<double>(gpu->triangles);
        state.counters["page heap MB"] =
            (static_cast<double>(HeapBytes()) - static_cast<double>(heapBefore)) / kMegabyte;
        state.counters["resident MB"] = static_cast<double>(StatusKilobytes(getpid(), "VmRSS")) / 1024;
        state.counters["peak resident MB"] = static_cast<double>(StatusKilobytes(getpid(), "VmHWM")) / 1024;
    }

    test::GameApp app;
    Ref<ScrollView> view;
    std::uint64_t heapBefore = 0;
};

void WebViewFrame(benchmark::State& state, bool isLargest, bool scrolls) {
    OpenPage page(isLargest ? LargestPage() : kSmallPage);
    const float contentHeight = page.view->content->Size().y;
    float position = 1;
    if (scrolls) {
        // Every block is shown once before the measure, so that whatever the page keeps of what it has shown is in
        // the figures.
        const float screen = page.view->Object().Size().y;
        for (float shown = 0; shown < contentHeight; shown += screen) {
            page.view->SetVerticalNormalizedPosition(1 - shown / contentHeight);
            page.app.Frame();
        }
        page.view->SetVerticalNormalizedPosition(1);
    }
    for (auto _ : state) {
        if (scrolls) {
            // 30 canvas units a frame, about a screen a second, and back to the top at the end.
            position -= 30 / contentHeight;
            if (position < 0) position = 1;
            page.view->SetVerticalNormalizedPosition(position);
        }
        page.app.Frame();
    }
    page.Report(state);
    state.counters["page height"] = contentHeight;
}
BENCHMARK_CAPTURE(WebViewFrame, small_still, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WebViewFrame, largest_still, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WebViewFrame, largest_scrolling, true, true)->Unit(benchmark::kMillisecond);

}  // namespace
