#include "scenes/panels/panel_frame.h"

#include "engine/serial/describe.h"
#include "engine/ui/canvas_group.h"
#include "shell/animation/home_ui_animator.h"
#include "shell/animation/popup_animator.h"
#include "shell/panels/ui_panel_manager.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kSortingOrder = 100;
constexpr float kShowSeconds = 0.32f;
constexpr float kHideSeconds = 0.16f;

PopupAnimationData Preset(PopupAnimationType type, float seconds) {
    PopupAnimationData preset;
    preset.animationType = type;
    preset.duration = seconds;
    preset.autoSetActive = false;  // a hidden panel's controller goes on running
    return preset;
}

}  // namespace

void BuildPanelHost(SceneObject& canvas, const std::function<void(SceneObject&)>& build) {
    SceneObject& panels = Layer(canvas, "Panels", kSortingOrder);
    build(panels);
    // Last, so that the controllers have woken when it starts them.
    // No panel opens over rewards on their way to a counter: its dimmer would hide them, and the home screen that it
    // slides away would carry their targets off the screen.
    panels.AddComponent<UIPanelManager>()->IsWaitRewardFlow = true;
}

PanelFrame BuildPanelFrame(SceneObject& panels, Panel type, std::string_view title, Vec2 cardSize) {
    SceneObject& object = Node(panels, EnumName(type));
    const auto panel = object.AddComponent<UIPanelComponent>();
    panel->panelType = type;
    panel->CanvasGroup = object.AddComponent<CanvasGroup>();
    panel->EnableCanvas(false);

    SceneObject& background = Dimmer(object)->Object();
    background.SetName("Background");
    background.AddComponent<Button>()->disabledTint = Color::White;

    SceneObject& card = Card(object, cardSize);
    Title(card, title);
    const auto animator = object.AddComponent<PopupAnimator>();
    animator->rect = card;
    animator->showPreset = Preset(PopupAnimationType::ScaleFade, kShowSeconds);
    animator->hidePreset = Preset(PopupAnimationType::FadeOut, kHideSeconds);

    // A panel that is fading away takes no second tap.
    panel->OnPanelClosed.Add([](UIPanelComponent& closed) { closed.CanvasGroup->SetInteractable(false); });
    return {object, panel, card, CloseButton(card)};
}

void PanelFrame::AnimateWithPanel() const {
    panel->OnPanelShown.Add([](UIPanelComponent& shown) {
        shown.GetComponent<PopupAnimator>()->Show();
        if (const auto home = Scenes::FindFirst<HomeUIAnimator>()) home->Hide({});
    });
    panel->OnPanelClosed.Add([](UIPanelComponent& closed) {
        closed.GetComponent<PopupAnimator>()->Hide();
        if (const auto home = Scenes::FindFirst<HomeUIAnimator>()) home->PlayExternally();
    });
}

}  // namespace Varnholt
