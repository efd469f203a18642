// Keeping the buttons, the banner and the rising text in step with the power-ups.
#include "game/powerups/bar/pu_ui_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/powerups/bar/pu_ui_behavior.h"
#include "game/powerups/pu_behavior.h"
#include "game/powerups/pu_controller.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"

namespace Varnholt {
namespace {

constexpr Vec2 kFloatingTextRise{0, 50};

}  // namespace

void PUUIController::Init(const PUController& controller) {
    // The place and width that the text has now are kept as its starting point, since each rise
    // moves and resizes the box.
    defaultFloatingTextPosition = floatingTextRectTransform->AnchoredPosition();
    defaultFloatingTextWidth = floatingTextRectTransform->Size().x;
    for (const Ref<PUBehavior>& behavior : controller.ActivePowerUps()) {
        uiBehaviors.push_back(Instantiate(itemTemplate, containerTransform.Get()));
        uiBehaviors.back()->Initialise(*behavior);
    }
    // The banner's parts are touched only when showSelectionPanel is set, so a bar without a
    // banner can leave them empty.
    if (showSelectionPanel) selectionCloseButton->onClick.Add(this, &PUUIController::OnSelectionCloseButtonClicked);
}

void PUUIController::OnLevelLoaded(int levelNumber) {
    for (const Ref<PUUIBehavior>& panel : uiBehaviors) {
        if (panel->Behavior().IsActive()) {
            panel->Activate();
            // The lock is worked out again for each level, so a button can open as the player
            // advances.
            panel->SetBlockState(levelNumber);
        } else {
            panel->Disable();
        }
        panel->OnLevelStarted(levelNumber);
    }
}

void PUUIController::OnLevelFinished() {
    for (const Ref<PUUIBehavior>& panel : uiBehaviors) {
        if (!panel->Behavior().IsActive()) continue;
        // The power-up is reset first and the button redrawn last, so that what is drawn is the
        // state after the reset.
        panel->Behavior().ResetBehavior();
        panel->OnLevelFinished();
        panel->Redraw();
    }
}

void PUUIController::OnUpdate() {
    for (const Ref<PUUIBehavior>& panel : uiBehaviors) {
        // Changes in a power-up are picked up by asking each frame, so a power-up need not know
        // its button.
        if (panel->Behavior().IsDirty()) panel->Redraw();
    }
}

void PUUIController::OnPowerUpSelected(const PUBehavior& behavior) {
    if (!showSelectionPanel) return;
    selectionIconImage->SetSprite(behavior.Settings().Icon());
    selectionDescriptionText->SetText(behavior.Settings().Description());
    selectionPanelObject->SetActive(true);
}

void PUUIController::OnPowerUpUnselected() {
    if (showSelectionPanel) selectionPanelObject->SetActive(false);
}

void PUUIController::OnSelectionCloseButtonClicked() {
    // The banner is hidden here directly, whatever the unselecting does.
    selectionPanelObject->SetActive(false);
    PUController::UnselectPowerUp();
}

void PUUIController::OnPowerUpUsed(const PUBehavior& behavior) {
    // The use may have changed the stock or the state, so the whole bar is redrawn before any
    // text. An empty message means that no text rises.
    RedrawPanels();
    const std::string message = behavior.GetFloatingMessage();
    if (!message.empty()) SpawnFloatingText(message);
}

void PUUIController::SpawnFloatingText(std::string_view text) {
    // A rise still under way would pull the box against the new one, and its completion could hide
    // the new text early.
    TweenExtensions::KillActive(floatingTextTweenCase);
    SceneObject& box = *floatingTextRectTransform;
    box.SetActive(true);
    floatingText->SetText(text);
    // The height is measured after the text is set, because it depends on it. The width is fixed,
    // so a long message grows downwards in lines and not sideways.
    box.SetSize({defaultFloatingTextWidth, floatingText->PreferredHeight()});
    box.SetAnchoredPosition(defaultFloatingTextPosition);

    // A box placed at (0, 100) ends its rise at (0, 150).
    const Vec2 top = defaultFloatingTextPosition + kFloatingTextRise;
    floatingTextTweenCase = RectTransformTweenCases::DOAnchoredPosition(box, top, floatingTextDelay)
                                ->SetEasing(floatingTextEasing)
                                ->OnComplete(&box, [&box] { box.SetActive(false); });
}

// Gives an empty reference when no button has the type, so callers must check. If two buttons
// shared a type, the first one built would be found.
Ref<PUUIBehavior> PUUIController::GetPanel(PUType type) const {
    for (const Ref<PUUIBehavior>& panel : uiBehaviors) {
        if (panel->Settings().Type() == type) return panel;
    }
    return {};
}

void PUUIController::RedrawPanels() {
    for (const Ref<PUUIBehavior>& panel : uiBehaviors) panel->Redraw();
}

void PUUIController::ShowPanels() {
    for (const Ref<PUUIBehavior>& panel : uiBehaviors) ShowPanel(panel->Settings().Type());
}

void PUUIController::ShowPanel(PUType type) {
    const Ref<PUUIBehavior> panel = GetPanel(type);
    // IsActive is the button's own record of belonging to the level, not whether its object is
    // switched on, so a hidden button still passes.
    if (panel && panel->IsActive()) panel->Object().SetActive(true);
}

void PUUIController::HidePanels() {
    // Only the object is switched off. Calling Disable instead would also clear isActive, and
    // ShowPanels could not bring the button back.
    for (const Ref<PUUIBehavior>& panel : uiBehaviors) panel->Object().SetActive(false);
}

void PUUIController::HidePanel(PUType type) {
    if (const Ref<PUUIBehavior> panel = GetPanel(type)) panel->Object().SetActive(false);
}

}  // namespace Varnholt
