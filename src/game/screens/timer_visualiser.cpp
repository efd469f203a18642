// Following the countdown.
#include "game/screens/timer_visualiser.h"

#include "core/timers/gameplay_timer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"

namespace Varnholt {
namespace {

// Null without a level.
Event<>* LevelStartEvent() {
    // A timer takes precedence: the moves are asked only on a level without one.
    if (GameplayTimer* timer = LevelController::GameplayTimer()) return &timer->OnTimerStart;
    GameplayMove* moves = LevelController::GameplayMove();
    return moves ? &moves->OnTimerStart : nullptr;
}

}  // namespace

void TimerVisualiser::Init() {
    if (Event<>* start = LevelStartEvent()) start->Add(this, &TimerVisualiser::OnTimerStart);
}

void TimerVisualiser::Show(GameplayTimer& gameplayTimer) {
    // Kept so that Hide can take the listener off the same timer that Show put it on.
    timer = gameplayTimer;
    Object().SetActive(true);
    timer->OnTimeSpanChanged.Add(this, &TimerVisualiser::OnTimeChanged);
    // Filled in at once, since the label would otherwise keep its old text until the next change.
    OnTimeChanged(timer->CurrentTimeSpan());
}

void TimerVisualiser::Hide() {
    Object().SetActive(false);
    // Hide may come before any Show, when there is no timer to leave yet.
    if (timer) timer->OnTimeSpanChanged.Remove(this, &TimerVisualiser::OnTimeChanged);
}

void TimerVisualiser::SetFreezeFillAmount(float amount) {
    if (fillImage) fillImage->SetFillAmount(amount);
}

void TimerVisualiser::OnTimerStart() {
    // One start is enough, so the handler takes itself off the event that Init added it to.
    LevelStartEvent()->Remove(this, &TimerVisualiser::OnTimerStart);
}

void TimerVisualiser::OnTimeChanged(TimeSpan timeSpan) {
    timerText->SetText(timeSpan.ToString(R"({0:mm\:ss})"));
}

}  // namespace Varnholt
