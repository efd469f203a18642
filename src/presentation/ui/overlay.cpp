// Finds or builds the scene's overlay panel, and drives it.
#include "presentation/ui/overlay.h"

#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "presentation/ui/overlay_panels.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt::Framework::Core {
namespace {

// Keeps the current overlay panel in static state and passes Show, Hide and Clear on to it. Init
// takes the panel found under the controller's object, or else keeps the one already held, and
// builds the fallback only when there is neither; it then initialises the panel and leaves it
// switched off. Show switches the panel on before starting its animation, while Hide switches it
// off only when the animation completes, just before the caller's callback.
struct State {
    Ref<IOverlayPanel> overlayPanel;
    std::unique_ptr<DummyOverlayPanel> fallback;  // owns the panel when the scene has none
};
Static<State> state;

Ref<IOverlayPanel> FindPanel(const SceneObject& root) {
    // Looks at direct children only, and the first one with a panel wins.
    for (const SceneObject* child : root.Children()) {
        if (const Ref<IOverlayPanel> panel = child->GetComponent<IOverlayPanel>()) return panel;
    }
    return {};
}

Ref<IOverlayPanel> BuildFallback(SceneObject& root) {
    SceneObject& object = root.AddChild("[TEMP OVERLAY]");
    object.SetLayer(Layers::kUI);
    object.Stretch();
    const Ref<Canvas> canvas = object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(Overlay::kSortingOrder);
    object.AddComponent<GraphicRaycaster>();

    state->fallback = std::make_unique<DummyOverlayPanel>();
    state->fallback->SetCanvas(*canvas);
    return state->fallback.get();
}

// The loading state goes off together with the panel, because Show only turns it on and would
// otherwise inherit it from an earlier call.
void SwitchOff(IOverlayPanel& panel) {
    panel.SetState(false);
    panel.SetLoadingState(false);
}

}  // namespace

void Overlay::Init(UIController& uiController) {
    if (const Ref<IOverlayPanel> found = FindPanel(uiController.Object())) state->overlayPanel = found;
    if (!state->overlayPanel) state->overlayPanel = BuildFallback(uiController.Object());
    state->overlayPanel->Init();
    SwitchOff(*state->overlayPanel);
}

void Overlay::Clear() {
    // Comes before the reset, which destroys the fallback panel if that is the one in use.
    if (state->overlayPanel) state->overlayPanel->Clear();
    state.Reset();
}

void Overlay::Show(float duration, SimpleCallback onCompleted, bool showLoadingAnimation) {
    if (const Ref<IOverlayPanel> panel = state->overlayPanel) {
        panel->SetState(true);
        panel->Show(duration, std::move(onCompleted));
        if (showLoadingAnimation) panel->SetLoadingState(true);
    } else if (onCompleted) {
        onCompleted();
    }
}

void Overlay::Hide(float duration, SimpleCallback onCompleted) {
    const Ref<IOverlayPanel> panel = state->overlayPanel;
    // Holds the panel and the callback by value, since it may run after Hide has returned.
    const auto finish = [panel, onCompleted = std::move(onCompleted)] {
        if (panel) SwitchOff(*panel);
        if (onCompleted) onCompleted();
    };
    if (panel) {
        panel->Hide(duration, finish);
    } else {
        finish();
    }
}

}  // namespace Varnholt::Framework::Core
