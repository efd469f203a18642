/*
 * Builds the menu's bottom bar: a base and three tabs side by side, handed to a MenuManager on the
 * bar. Each tab is a bare button whose plate, icon and label are driven by an AnimatedButton. Once
 * the tabs exist, listeners are added that bring the highlight back to Home after the others have
 * been used.
 */
#include "scenes/menu/bottom_bar.h"

#include "game/menu/menu_manager.h"
#include "presentation/ui/ui_controller.h"
#include "scenes/kit/controls.h"
#include "shell/buttons/animated_button.h"

namespace Varnholt {
namespace {

using namespace kit;

constexpr float kBarHeight = 200;
// Three tabs take 1020 of the 1080 reference width, leaving 30 at either side.
constexpr float kTabWidth = 340;
constexpr float kBelowScreen = 160;    // the bar goes on through a device's unsafe strip
constexpr float kSkinsTabSeconds = 1;  // about as long as its toast is read

Ref<AnimatedButton> BuildTab(SceneObject& bar, std::string name, std::string_view art, float x) {
    // The name is copied here, not moved, because the label below shows it too.
    const ButtonParts parts = BareButton(bar, name, Center({x, 0}, {kTabWidth, kBarHeight}));
    const auto tab = parts.Object().AddComponent<AnimatedButton>();
    tab->ButtonImage = Shape(*parts.body, "Plate", Fill(), Color::Clear, 44);
    tab->ButtonRect = tab->ButtonImage->Object();
    // With the pivot on the bottom edge, the plate scales upwards from there. The offsets come
    // after it and settle the final rectangle, 360 high: the bar's 200 and 160 below the screen.
    tab->ButtonRect->SetPivot({0.5f, 0});
    tab->ButtonRect->SetOffsets({0, -kBelowScreen}, {0, 0});
    tab->IconImage = Picture(*parts.body, art, Sized({116, 116}));
    tab->icon = tab->IconImage->Object();
    tab->label = Text(*parts.body, name, Bottom({0, 48}, {kTabWidth - 40, 56}), kCaptionSize);

    tab->IsSelfComponent = false;
    tab->IsBothMove = true;
    tab->UseHoverEffect = false;
    tab->expandAmount = 1.09f;
    tab->moveDistance = 42;
    tab->ButtonPressedColor = kLilac;
    tab->ButtonUnPressedColor = Color::Clear;
    return tab;
}

// Neither of the other tabs has a screen that stays, so the highlight finds its way home.
void KeepHomeSelected(MenuManager& manager) {
    // Takes the home button by value, so it must be assigned before this runs. Both listeners keep
    // their own copy of this lambda. The check spares Home a second animation when it is already
    // selected.
    const auto selectHome = [home = manager.homeButton] {
        if (AnimatedButton::activeButton != home) home->InvokeAnimation();
    };
    // Skins opens no page whose closing could be listened for, so a timer does the job.
    manager.profileButton->OnClickEvent.Add(
        &manager, [&manager, selectHome] { manager.CallAfter(kSkinsTabSeconds, selectHome); });
    // Runs whichever page has closed, as the type is ignored.
    UIController::PageClosed.Add(&manager, [selectHome](UIPage&, std::type_index) { selectHome(); });
}

}  // namespace

SceneObject& BuildBottomBar(SceneObject& parent) {
    SceneObject& bar = Node(parent, "Bottom Bar", BottomBand(kBarHeight));
    // The negative bottom margin makes the base 160 taller than the bar, all of it downwards.
    Shape(bar, "Base", Fill(0, 0, 0, -kBelowScreen), kInk, 0);

    const auto manager = bar.AddComponent<MenuManager>();
    manager->storeButton = BuildTab(bar, "Store", "icons/store", -kTabWidth);
    manager->homeButton = BuildTab(bar, "Home", "icons/home", 0);
    manager->profileButton = BuildTab(bar, "Skins", "icons/shirt", kTabWidth);
    manager->homeButton->IsHomeButton = true;
    // Has to follow the tab assignments, since it reads the home and profile buttons straight
    // away.
    KeepHomeSelected(*manager);
    return bar;
}

}  // namespace Varnholt
