// The button's looks and its press.
#include "game/powerups/bar/pu_ui_behavior.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/game_controller.h"
#include "game/powerups/bar/pu_ui_purchase_panel.h"
#include "game/powerups/pu_behavior.h"
#include "game/powerups/pu_controller.h"
#include "game/powerups/pu_timer.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"
#include "presentation/tween/cases/transform_tween_cases.h"

namespace Varnholt {
namespace {

constexpr float kPopInSeconds = 0.3f;
constexpr float kIconAlphaUnderCountdown = 0.3f;

}  // namespace

void PUUIBehavior::OnCreate() {
    GetComponent<Button>()->onClick.Add(this, &PUUIBehavior::OnButtonClicked);
}

void PUUIBehavior::Initialise(PUBehavior& powerUp) {
    // This has to come first, since Settings and Redraw both read through it.
    behavior = powerUp;
    ApplyVisuals();
    Redraw();
    bounce.Init(Object());
    Disable();
}

const PUSettings& PUUIBehavior::Settings() const {
    return behavior->Settings();
}

void PUUIBehavior::ApplyVisuals() {
    iconImage->SetSprite(Settings().Icon());
    iconImage->SetColor(Color::White);
    backgroundImage->SetColor(Settings().BackgroundColor());
}

void PUUIBehavior::Activate() {
    isActive = true;
    // The object must be on before the Redraw below, which starts a countdown only on an object
    // that is active in the hierarchy.
    Object().SetActive(true);
    Object().SetLocalScale(0);
    TransformTweenCases::DOScale(Object(), 1.f, kPopInSeconds)->SetEasing(Ease::Type::BackOut);
    Redraw();
}

void PUUIBehavior::Disable() {
    isActive = false;
    Object().SetActive(false);
}

void PUUIBehavior::SetBlockState(int levelNumber) {
    // A power-up that requires level 5 is locked at 4 and opens at 5.
    isLocked = levelNumber < Settings().RequiredLevel();
    lockStateObject->SetActive(isLocked);
    defaultElementsObjects->SetActive(!isLocked);
    if (isLocked) lockText->SetText(fmt::format("LEVEL {0}", Settings().RequiredLevel()));
}

// Reads everything afresh from the settings and the power-up, so it can be called at any time
// after Initialise. It may also start the countdown.
void PUUIBehavior::Redraw() {
    const int amount = Settings().Save().Amount;
    amountPurchaseObject->SetActive(amount <= 0);
    // A stock of 3 shows the number 3, and a stock of 0 shows the purchase mark instead. A free
    // power-up never shows its number.
    amountContainerObject->SetActive(amount > 0 && !Settings().IsFree);
    if (amount > 0) amountText->SetText(std::to_string(amount));
    if (Settings().VisualiseActiveState()) RedrawBusyVisuals(behavior->IsBusy());
    if (behavior->IsSelectable()) selectedOutlineObject->SetActive(behavior->IsSelected());

    const std::shared_ptr<PUTimer> timer = behavior->GetTimer();
    // The handle keeps a second routine from starting while one is running, however often Redraw
    // is called.
    if (timer && !timerRoutine && Object().ActiveInHierarchy()) timerRoutine = StartRoutine(TimerRoutine(timer));
    behavior->OnRedrawn();
}

void PUUIBehavior::RedrawBusyVisuals(bool state) {
    busyStateVisualsObject->SetActive(state);
}

void PUUIBehavior::OnLevelStarted(int /*levelNumber*/) {
    timerRoutine.Stop();
}

void PUUIBehavior::OnLevelFinished() {
    if (!isTimerActive) return;
    // Stopping the routine cuts it off before its own last step, so the countdown has to be hidden
    // here.
    timerRoutine.Stop();
    ShowCountdown(false);
}

void PUUIBehavior::OnButtonClicked() {
    if (isLocked || behavior->IsBusy()) return;
    if (Settings().Save().Amount > 0 || Settings().IsFree) return Use();
    // Any selected power-up is let go before the purchase panel opens.
    PUController::UnselectPowerUp();
    AudioController::PlayButtonSound();
    PUUIPurchasePanel::Show(behavior->Settings());
}

void PUUIBehavior::Use() {
    GameController::ActivateGame();
    const PUType type = Settings().Type();
    // A selectable power-up is only selected by the press, and any other is used at once. The
    // sound and the bounce follow success, while the haptic plays either way.
    if (behavior->IsSelectable() ? PUController::SelectPowerUp(type) : PUController::UsePowerUp(type)) {
        AudioController::PlayButtonSound();
        bounce.Bounce();
    }
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
}

// The timer is taken by value so that the routine shares ownership, and it stays alive between
// frames even if the power-up lets go of it.
Routine PUUIBehavior::TimerRoutine(std::shared_ptr<PUTimer> timer) {
    ShowCountdown(true);
    while (timer->IsActive()) {
        timerBackground->SetFillAmount(1 - timer->State());
        timerText->SetText(timer->Seconds());
        behavior->OnTimerTick();
        // The fill runs opposite to the state: a state of 0.25 leaves 0.75 of the image. An empty
        // image ends the countdown even if the timer still calls itself active.
        if (timerBackground->FillAmount() <= 0) break;
        co_await NextFrame();
    }
    ShowCountdown(false);
}

void PUUIBehavior::ShowCountdown(bool isShown) {
    // OnLevelFinished reads this to know whether there is a countdown to clear away.
    isTimerActive = isShown;
    timerObject->SetActive(isShown);
    iconImage->SetColor(Color::White.WithAlpha(isShown ? kIconAlphaUnderCountdown : 1));
}

}  // namespace Varnholt
