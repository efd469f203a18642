// A frame that repaints only what changed must look exactly like one painted whole. The real game is played
// through its animated scenes, and every frame it draws is painted both ways, by the real back end, and compared.
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "engine/app/device.h"
#include "engine/ui/label.h"
#include "payments/buttons/iap_button.h"
#include "platform/desktop/gles_gpu.h"
#include "presentation/ui/ui_controller.h"
#include "shell/store/ui_store.h"
#include "support/puzzle.h"

namespace test {
namespace {

using platform::DrawList;
using platform::Picture;
using Varnholt::Framework::UIStore;
using Varnholt::Framework::Core::IAPButton;
using Varnholt::Framework::Core::UIController;

// Two GPUs with a buffer each: one is given the frames as the game sends them, the other is made to paint every
// frame whole.
class ComparingGpu : public platform::Gpu {
public:
    struct Tally {
        int frames = 0;
        int partial = 0;         // frames that painted only part of the screen
        double painted = 0;      // share of the screen that those painted, summed
        int wrong = 0;           // frames that differ at all
        std::string firstWrong;  // where the first of those differs most
    };

    void Draw(const DrawList& list) override {
        partial->Draw(list);
        whole.width = list.width;
        whole.height = list.height;
        whole.uploads = list.uploads;
        whole.vertices = list.vertices;
        whole.indices = list.indices;
        whole.calls = list.calls;
        wholeGpu->Draw(whole);

        ++tally.frames;
        if (!list.repaint.empty()) {
            ++tally.partial;
            double area = 0;
            for (const platform::PixelRect& part : list.repaint) area += static_cast<double>(part.width) * part.height;
            tally.painted += area / (static_cast<double>(list.width) * list.height);
        }
        Compare(partial->ReadPixels(), wholeGpu->ReadPixels());
    }

    Picture ReadPixels() override { return partial->ReadPixels(); }

    // Since the last call.
    Tally Take() { return std::exchange(tally, {}); }

private:
    // Both are drawn by the same rasteriser from the same triangles, so a pixel that comes out even one step apart
    // was left from an older frame or painted by other triangles.
    void Compare(const Picture& a, const Picture& b) {
        if (a.pixels.size() == b.pixels.size() &&
            std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(platform::Pixel)) == 0) {
            return;
        }
        ++tally.wrong;
        if (!tally.firstWrong.empty()) return;
        if (a.width != b.width || a.height != b.height) {
            tally.firstWrong =
                fmt::format("frame {}: {}x{} against {}x{}", tally.frames, a.width, a.height, b.width, b.height);
            return;
        }
        int worst = 0;
        std::size_t where = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const platform::Pixel p = a.pixels[i];
            const platform::Pixel q = b.pixels[i];
            for (const int step : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}) {
                if (std::abs(step) > worst) {
                    worst = std::abs(step);
                    where = i;
                }
            }
        }
        tally.firstWrong = fmt::format("frame {}: {} steps apart at ({}, {}) from the top left", tally.frames, worst,
                                       where % a.width, where / a.width);
    }

    std::unique_ptr<platform::Gpu> partial = platform::MakeOffscreenGpu();
    std::unique_ptr<platform::Gpu> wholeGpu = platform::MakeOffscreenGpu();
    DrawList whole;
    Tally tally;
};

// Of the store's price buttons that reach onto the screen, the lowest.
IAPButton& LowestPriceButton() {
    IAPButton* lowest = nullptr;
    const auto top = [](const IAPButton& button) { return button.Object().WorldRect().Max().y; };
    for (const engine::Ref<IAPButton>& button :
         UIController::GetPage<UIStore>()->content->GetComponentsInChildren<IAPButton>()) {
        if (top(*button) > 0 && (lowest == nullptr || top(*button) < top(*lowest))) lowest = &*button;
    }
    if (lowest == nullptr) throw std::runtime_error("The store shows no price");
    return *lowest;
}

class PartialRepaint : public testing::Test {
protected:
    PartialRepaint() {
        SaveAtLevel(app.data, 10);
        auto comparing = std::make_unique<ComparingGpu>();
        gpu = comparing.get();
        engine::Device().gpu = std::move(comparing);
    }

    // Checks the frames drawn since the last call.
    void Check(std::string_view scene, bool paintsInPart = true) {
        const ComparingGpu::Tally tally = gpu->Take();
        const double painted = tally.partial > 0 ? tally.painted / tally.partial : 0;
        fmt::print(stderr, "{}: {} frames compared, {} painted in part (on average {:.0f}% of the screen)\n", scene,
                   tally.frames, tally.partial, 100 * painted);
        EXPECT_EQ(tally.wrong, 0) << scene << ", " << tally.firstWrong;
        EXPECT_GT(tally.frames, 0) << scene;
        if (paintsInPart) {
            EXPECT_GT(tally.partial, 0) << scene << ": the test would prove nothing";
        }
        total += tally.frames;
    }

    GameApp app;
    ComparingGpu* gpu = nullptr;
    int total = 0;
};

TEST_F(PartialRepaint, EveryFrameOfTheAnimatedScenesLooksAsIfPaintedWhole) {
    WaitForHome(app);
    Check("the menu coming in, and the offers over it");
    app.Wait(2);
    Check("the menu's pulsing level bubble");

    app.TapButton("NoAds");
    app.Wait(2.5);
    Check("the no-ads page's sparks in their masked screen");
    app.TapButton("Close");
    app.Wait(1);
    Check("that page closing");

    app.TapButton("Daily");
    app.Wait(2);
    app.TapButton("Close");
    app.Wait(1);
    Check("the daily panel opening and closing");

    app.TapButton("Store");
    app.Wait(2);
    app.Do("drag 12 700 12 600");
    app.Wait(4);  // till the list is at rest, and no longer moves everything under its clip
    Check("the store opening, and its list scrolled");
    // What the store does to a card when its price arrives and when its pack is owned, here to the one that the
    // list's clip cuts at the foot of the screen.
    IAPButton& button = LowestPriceButton();
    engine::SceneObject& card = *button.Object().Parent();
    ASSERT_LT(card.WorldRect().Min().y, 0) << card.Name() << " is whole on the screen";
    button.priceText->SetText("USD 0.98");
    app.Wait(0.5);
    card.SetActive(false);
    app.Wait(1);
    Check("a card under the store's clip taking another price, then hiding");
    app.TapButton("Close");
    app.Wait(1);
    Check("the store closing");

    TapIntoLevel(app, "Play");
    Check("into the level");
    app.TapButton("Settings");
    app.Wait(1);
    app.TapButton("Close");
    app.Wait(1);
    Check("a panel opening and closing over the level");

    TapArrow(app, FreeArrows(app.State()).at(0));
    app.Wait(1);
    Check("an arrow sliding out");
    TapArrow(app, BlockedArrows(app.State()).at(0));
    app.Wait(1);
    Check("an arrow bouncing back");

    app.Resize({360, 800});
    app.Wait(1);
    Check("a resize", false);
    TapArrow(app, FreeArrows(app.State()).at(0));
    app.Wait(1);
    Check("an arrow sliding out in the smaller window");

    SolveBoard(app);
    app.Wait(3);
    Check("the rest of the board cleared, and the level's completion");

    GoToNextLevel(app);
    Check("into the next level");
    app.Scroll({180, 400}, 3);
    app.Wait(1);
    app.Drag({180, 400}, {120, 330});
    app.Wait(1);
    Check("a zoom and a pan, which move the whole board", false);

    fmt::print(stderr, "{} frames compared in all\n", total);
}

}  // namespace
}  // namespace test
