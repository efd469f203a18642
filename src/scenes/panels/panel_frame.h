// What every panel is made of: a dimmed screen that closes it, and a card that pops in, with a close button.
//
//     const PanelFrame frame = BuildPanelFrame(panels, Panel::Theme, "Arrow theme", {900, 1000});
//     frame.object->AddComponent<UIThemeView>()->ChangeTheme = kit::TextButton(*frame.card, ...);
//     frame.AddController<UIThemeController>();
#pragma once

#include "scenes/kit/controls.h"
#include "shell/panels/ui_base_controller.h"
#include "shell/panels/ui_panel_component.h"

namespace Varnholt {

// The layer that holds a scene's panels: above the screen, below the popup pages. The build function adds them.
void BuildPanelHost(SceneObject& canvas, const std::function<void(SceneObject& panels)>& build);

struct PanelFrame {
    Ref<SceneObject> object;  // takes the view and the controller
    Ref<UIPanelComponent> panel;
    Ref<SceneObject> card;
    Ref<Button> closeButton;

    template <class T>
    Ref<T> AddController() const {
        const Ref<T> controller = object->AddComponent<T>();
        controller->_closeButton = closeButton;
        controller->IsBackgroundClose = true;
        return controller;
    }
    // For a controller that plays no animation itself.
    void AnimateWithPanel() const;
};

// The panel starts hidden.
PanelFrame BuildPanelFrame(SceneObject& panels, Panel type, std::string_view title, Vec2 cardSize);

}  // namespace Varnholt
