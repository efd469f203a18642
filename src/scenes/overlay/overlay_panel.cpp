// The bare sky, with a word on it when a load is announced.
#include "scenes/overlay/overlay_panel.h"

#include "engine/ui/canvas.h"
#include "presentation/ui/overlay_panels.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {

void BuildOverlayPanel(SceneObject& canvas) {
    SceneObject& layer = kit::Layer(canvas, "Overlay", Overlay::kSortingOrder);
    layer.GetComponent<Canvas>()->SetEnabled(false);
    kit::Backdrop(layer);

    const Ref<FadeOverlayPanel> panel = layer.AddComponent<FadeOverlayPanel>();
    panel->showEasingType = Ease::Type::SineOut;
    panel->hideEasingType = Ease::Type::SineIn;
    panel->loadingObject = kit::Text(layer, "Loading...", kit::Sized({600, 100}), kit::kHeadingSize)->Object();
}

}  // namespace Varnholt
