// Each has a root canvas of its own, above the HUD.
#include "scenes/game/developer_tools.h"

#include "engine/app/settings.h"
#include "game/dev_panel/dev_panel.h"
#include "game/dev_panel/dev_panel_game_buttons.h"
#include "game/tutorial/touch_visualizer.h"
#include "scenes/kit/controls.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr int kPanelOrder = 950;
// Higher than the panel's order, so the dot also shows over the panel's buttons.
constexpr int kTouchDotOrder = 960;

void BuildPanel() {
    SceneObject& canvas = RootCanvas("Developer Panel", kPanelOrder);
    const auto buttons = canvas.AddComponent<DevPanelGameButtons>();
    const auto panel = canvas.AddComponent<DevPanel>();
    // The two components share the canvas object, but the buttons reach the panel through this
    // reference.
    buttons->devPanel = panel;

    SceneObject& safeArea = Node(canvas, "Safe Area");
    panel->safeAreaRectTransform = safeArea;
    panel->panelToggleButton = RoundButton(safeArea, "DevPanel", "icons/wrench", TopRight({-108, -240}, {108, 108}));

    // The toggle ends 294 below the top and the column starts at 320, so the unfolded buttons
    // don't cover it. Both keep 54 from the right edge.
    SceneObject& column = Column(safeArea, "Buttons", TopRight({-234, -590}, {360, 540}), 16);
    panel->buttonsContainer = column;
    const Place place = Sized({360, kTouchSize});
    buttons->nextLevelButton = TextButton(column, "DevNext", "Next level", place, kLilac);
    buttons->prevLevelButton = TextButton(column, "DevPrevious", "Previous", place, kLilac);
    buttons->completeLevelButton = TextButton(column, "DevWin", "Win", place);
    buttons->failLevelButton = TextButton(column, "DevFail", "Fail", place, kAlert);
}

void BuildTouchDot() {
    SceneObject& canvas = RootCanvas("Touch Dot", kTouchDotOrder);
    const auto visualizer = canvas.AddComponent<TouchVisualizer>();
    // The dot is a child of this surface, so its position is measured within the same rectangle.
    visualizer->canvasRect = Node(canvas, "Surface");
    visualizer->feedbackDot =
        Shape(*visualizer->canvasRect, "Dot", Sized({84, 84}), Color::White.WithAlpha(0.45f))->Object();
}

}  // namespace

void BuildDeveloperTools() {
    BuildPanel();
    // The panel is built whatever this setting says; only the touch dot's canvas depends on it.
    if (Settings::Read<bool>("devPanel.showTouches")) BuildTouchDot();
}

}  // namespace Varnholt
