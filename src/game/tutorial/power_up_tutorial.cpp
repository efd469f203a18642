// Lifting a power-up's button and saying what it does.
#include "game/tutorial/power_up_tutorial.h"

#include "game/powerups/bar/pu_ui_behavior.h"
#include "game/powerups/bar/pu_ui_controller.h"
#include "game/powerups/pu_controller.h"
#include "game/tutorial/tutorial_canvas_controller.h"

namespace Varnholt {
namespace {

// Slightly below 1, so that a scale resting a rounding error short of full size still counts.
constexpr float kFullSize = 0.999f;  // the button has popped in

}  // namespace

Varnholt::TutorialID PowerUpTutorial::IdOf(PUType type) {
    switch (type) {
        case PUType::FreezeTimer: return TutorialID::PUExtraTime;
        case PUType::Hammer: return TutorialID::PUHammer;
        case PUType::Magnet: return TutorialID::PUMagnet;
        case PUType::Hint: return TutorialID::PUHint;
        case PUType::PreviewLine: break;
    }
    return TutorialID::None;
}

// Looked up afresh on each call; empty while there is no bar.
Ref<PUUIBehavior> PowerUpTutorial::Button() const {
    const Ref<PUUIController> bar = PUController::PowerUpsUIController();
    return bar ? bar->GetPanel(powerUp) : nullptr;
}

bool PowerUpTutorial::IsDue() const {
    if (!HasLevelRunFor(kSecondsAfterStart)) return false;
    const Ref<PUUIBehavior> button = Button();
    return button && button->IsActive() && !button->IsLocked() && button->Object().ActiveInHierarchy() &&
           button->Object().LocalScale().x >= kFullSize;
}

void PowerUpTutorial::Present() {
    SceneObject& button = Button()->Object();
    const Rect area = button.WorldRect();
    const float unit = area.size.y / std::max(button.Size().y, 1.f);
    const Vec2 top(area.Center().x, area.Max().y);

    TutorialCanvasController::ActivateTutorialCanvas(button, true, true);
    ShowLineOnDarkLayerAt(lesson, top.y + lineRise * unit);
    PointAt(top, TutorialCanvasController::POINTER_SHOW_PU);
}

void PowerUpTutorial::OnTapped(bool /*onBoard*/) {
    FinishTutorial();
}

// The bar may put its buttons away, as it does when the level ends.
void PowerUpTutorial::Follow() {
    // Looser than IsDue: lock and scale no longer matter once the lesson is up. Stepping aside
    // leaves it unfinished, so it can come back.
    const Ref<PUUIBehavior> button = Button();
    if (!button || !button->IsActive()) StepAside();
}

}  // namespace Varnholt
