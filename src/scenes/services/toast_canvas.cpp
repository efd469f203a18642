#include "scenes/services/toast_canvas.h"

#include "engine/ui/canvas_group.h"
#include "scenes/init/sorting_orders.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

// The rim keeps it apart from dark screens, and the dark face from cards.
Ref<SceneObject> BuildToast(SceneObject* parent) {
    using namespace kit;
    SceneObject& toast = Shape(*parent, "Toast", Center({0, -380}, {900, 150}), kMist)->Object();
    toast.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Shape(toast, "Face", Fill(5), kInk);
    Paragraph(toast, "", Fill(56, 14, 56, 14), kBodySize, Color::White);
    return toast;
}

}  // namespace

Ref<ToastMessage> BuildToastCanvas(SceneObject& parent) {
    SceneObject& canvas = kit::RootCanvas("Toasts", kToastOrder, &parent);
    const auto toasts = canvas.AddComponent<ToastMessage>();
    toasts->toastTemplate = BuildToast;
    toasts->toastParent = canvas;
    return toasts;
}

}  // namespace Varnholt
