/*
 * Lays out the loading canvas and stores the parts that change in a LoadingGraphics view. The
 * title and its puzzle are not stored there, because they need no steering from outside. The
 * camera is an object of its own, not a child of the canvas.
 */
#include "scenes/init/loading_screen.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "scenes/init/sorting_orders.h"
#include "scenes/init/title_puzzle.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

// It ends with the boot scene, so that the first scene's camera is the only one.
Ref<Camera> BuildCamera() {
    const auto camera = SceneObject::Create("Loading Camera").AddComponent<Camera>();
    camera->SetBackgroundGradient(kSkyTop, kSkyBottom);
    return camera;
}

void BuildTitle(SceneObject& canvas) {
    constexpr float kLogoSize = 220;
    // The puzzle needs a point, not a size, because its dots and arrows are placed around the
    // parent's pivot.
    BuildTitlePuzzle(Node(canvas, "Puzzle", Center({0, 390}, {})));
    Text(canvas, "Mirefell", Center({0, -70}, {960, 280}), kLogoSize, kCard);
    Text(canvas, "Find every arrow a way out", Center({0, -235}, {900, 70}), kBodySize, kMist);
}

// The figure above the bar is a child of the bar and disappears with it. The message and the retry
// button hang on the canvas, so they can stay when the bar is hidden.
void BuildProgress(SceneObject& canvas, LoadingGraphics& view) {
    SceneObject& bar = Node(canvas, "Bar", Bottom({0, 340}, {720, 44}));
    view.loadingbarObject = bar;
    view.loadingImage = ProgressBar(bar, Fill(), kGold);
    view.loadingText = Text(bar, "", Center({0, 72}, {300, 64}));
    view.loadingMessageText = Text(canvas, "", Bottom({0, 255}, {900, 64}), kBodySize, kMist);
    view.retryButton = TextButton(canvas, "Retry", "Retry", Bottom({0, 400}, {480, 150}));
}

}  // namespace

Ref<LoadingGraphics> BuildLoadingScreen() {
    SceneObject& canvas = RootCanvas("Loading Graphics", kLoadingScreenOrder);
    const auto view = canvas.AddComponent<LoadingGraphics>();
    view->loadingCamera = BuildCamera();
    // RootCanvas has already added the scaler, so it is looked up here, while the group for fading
    // is new.
    view->canvasScaler = canvas.GetComponent<CanvasScaler>();
    view->canvasGroup = canvas.AddComponent<CanvasGroup>();
    view->backgroundImage = Backdrop(canvas);
    BuildTitle(canvas);
    BuildProgress(canvas, *view);
    return view;
}

}  // namespace Varnholt
