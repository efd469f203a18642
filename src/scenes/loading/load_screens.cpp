/*
 * Builds two loading screens of the same look and wires each to its own controller. BuildParts
 * makes the shared canvas, backdrop, spinner, tip, bar and percentage; the two public builders
 * then add the component that runs the screen and hand it those parts. A part that is not handed
 * over stays on the canvas but is out of the controller's reach.
 */
#include "scenes/loading/load_screens.h"

#include "core/views/do_not_destroy.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "scenes/init/sorting_orders.h"
#include "scenes/kit/surfaces.h"
#include "shell/loading/loading_screen.h"
#include "shell/loading/loading_screen_ui.h"
#include "shell/loading/loading_spinner.h"

namespace Varnholt {
namespace {

using namespace kit;

std::vector<std::string> Tips() {
    return {"An arrow leaves only when its way is clear.", "Start with the arrows that point at the edge.",
            "Stuck? A hint shows an arrow that can move."};
}

// The canvas is a reference, so it has to be given when the struct is made; the remaining parts
// are filled in as they are built.
struct LoadScreenParts {
    SceneObject& canvas;
    Ref<CanvasGroup> group;
    Ref<LoadingSpinner> spinner;
    Ref<Label> tip;
    Ref<Image> bar;
    Ref<Label> percentage;
};

LoadScreenParts BuildParts(std::string name) {
    LoadScreenParts parts{RootCanvas(std::move(name), kLoadingScreenOrder)};
    SceneObject& canvas = parts.canvas;
    parts.group = canvas.AddComponent<CanvasGroup>();
    // Set on the group, these two cover all that is added below it, including the backdrop, which
    // would otherwise catch every tap while unseen.
    parts.group->SetAlpha(0);
    parts.group->SetBlocksRaycasts(false);
    // First child, so that the rest draws over it.
    Backdrop(canvas);
    parts.spinner =
        Picture(canvas, "loading/spinner", Center({0, 220}, {200, 200}))->Object().AddComponent<LoadingSpinner>();
    parts.tip = Paragraph(canvas, "", Center({0, -60}, {860, 200}), kHeadingSize, kCard);
    // Bar and percentage are anchored to the bottom edge, spinner and tip to the centre, so a
    // taller window widens the gap between them instead of moving the bar up.
    parts.bar = kit::ProgressBar(canvas, Bottom({0, 340}, {720, 44}), kGold);
    parts.percentage = Text(canvas, "", Bottom({0, 412}, {720, 64}));
    return parts;
}

}  // namespace

Ref<LoadingScreenUI> BuildSceneLoaderScreen() {
    const BuildScope scope;
    const LoadScreenParts parts = BuildParts("Scene Loader Screen");
    parts.canvas.AddComponent<DoNotDestroy>();

    const auto screen = parts.canvas.AddComponent<LoadingScreenUI>();
    screen->_loadingScreenConfig.tips = Tips();
    screen->canvasGroup = parts.group;
    screen->progressBar = parts.bar;
    screen->percentageText = parts.percentage;
    screen->tipsText = parts.tip;
    // Only this screen has a status line. It spans 223 to 287 above the bottom edge, clear of the
    // bar, which begins at 318.
    screen->statusText = Text(parts.canvas, "", Bottom({0, 255}, {900, 64}), kBodySize, kMist);
    // Kept last, when the group, bar and texts have all been assigned.
    screen->HideInstant();
    return screen;
}

Ref<LoadingScreen> BuildRequestedLoadScreen() {
    const BuildScope scope;
    const LoadScreenParts parts = BuildParts("Loading Screen");
    // The bar starts out empty; this builder has no closing HideInstant call.
    parts.bar->SetFillAmount(0);

    const auto screen = parts.canvas.AddComponent<LoadingScreen>();
    screen->settings.tips = Tips();
    screen->canvasGroup = parts.group;
    screen->progressBar = parts.bar;
    screen->progressText = parts.percentage;
    screen->tipsText = parts.tip;
    screen->spinner = parts.spinner;
    return screen;
}

}  // namespace Varnholt
