// A hole, the cover that it cuts, and a sheet that stops taps for as long as either shows.
#include "scenes/overlay/transition_cover.h"

#include "engine/app/settings.h"
#include "engine/ui/mask.h"
#include "scenes/init/sorting_orders.h"
#include "scenes/kit/surfaces.h"
#include "shell/transition/cut_mask_ui.h"
#include "shell/transition/scene_transition_manager.h"

namespace Varnholt {

using namespace kit;

// Adds the manager first, then builds the objects it works on and hands it each one. Nothing shows
// when this returns.
void BuildTransitionCover(SceneObject& root) {
    SceneObject& canvas = RootCanvas("Transition", kTransitionOrder, &root);
    const auto manager = canvas.AddComponent<SceneTransitionManager>();
    Settings::ReadInto("transition", *manager);
    manager->transitionCanvas = canvas;

    // Clear, yet a raycast target, so it takes taps without drawing anything. The hole and its
    // cover hang beneath it, so switching off this one object hides them too.
    const auto sheet = Shape(canvas, "Sheet", Fill(), Color::Clear, 0);
    sheet->SetRaycastTarget(true);
    manager->canvas = sheet->Object();
    manager->canvas->SetActive(false);

    manager->parentMaskImage = Shape(sheet->Object(), "Hole", Sized({0, 0}), Color::White, 0);
    manager->parentMaskRect = manager->parentMaskImage->Object();
    // The hole's image gives the mask its shape and isn't drawn. The cover must stay its child, or
    // the mask wouldn't reach it.
    manager->parentMaskRect->AddComponent<Mask>()->SetShowMaskGraphic(false);
    manager->maskRect = Node(*manager->parentMaskRect, "Cover", Sized({0, 0}));
    manager->cutoutMask = manager->maskRect->AddComponent<CutMaskUI>();
}

}  // namespace Varnholt
