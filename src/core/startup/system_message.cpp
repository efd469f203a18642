/*
 * Shows a fading notice and a loading panel through one registered instance, to which the static
 * functions forward. A message goes from Show through a delay to FadeOut, which hides the panel at
 * its end; a click jumps straight to a shorter fade. Delay and fade share animationTweenCase, so
 * each new stage kills the former one. While isLoadingActive is set, new messages are dropped and
 * OnUpdate spins the icon.
 */
#include "core/startup/system_message.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_utils.h"

namespace Varnholt::Framework::Core {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kDismissSeconds = 0.3f;
constexpr float kSpinDegreesPerSecond = -50;

Ref<SystemMessage> floatingMessage;

}  // namespace

void SystemMessage::Init() {
    if (floatingMessage) return;
    floatingMessage = this;

    UIUtils::MatchSize(*GetComponent<CanvasScaler>());
    // On the message alone: over the whole canvas, a faded message would leave the loading panel invisible.
    messagePanelCanvasGroup = messagePanelRectTransform->GetOrAddComponent<CanvasGroup>();
    // The label has to be a raycast target to receive the click that dismisses the message.
    messageText->SetRaycastTarget(true);
    UIExtensions::AddEvent(*messageText, PointerEventType::Click,
                           [self = Ref(this)](const PointerEvent&) { self->FadeOut(kDismissSeconds); });
    messagePanelRectTransform->SetActive(false);
    loadingPanelObject->SetActive(false);
}

void SystemMessage::ShowMessage(std::string_view message, float duration) {
    if (!floatingMessage) {
        Log::Info("[System Message]: {}", message);
        Log::Error("[System Message]: ShowMessage() method has called, but module isn't initialized!");
        return;
    }
    if (!floatingMessage->isLoadingActive) floatingMessage->Show(message, duration);
}

void SystemMessage::ShowLoadingPanel() {
    if (!floatingMessage || floatingMessage->isLoadingActive) return;
    // A pending delay would otherwise still start its fade on the message hidden here.
    TweenExtensions::KillActive(floatingMessage->animationTweenCase);
    floatingMessage->messagePanelRectTransform->SetActive(false);
    floatingMessage->isLoadingActive = true;
    floatingMessage->loadingPanelObject->SetActive(true);
}

// Works while the panel is hidden too, so the text can be set before ShowLoadingPanel, which
// leaves it alone.
void SystemMessage::ChangeLoadingMessage(std::string_view message) {
    if (floatingMessage) floatingMessage->loadingStatusText->SetText(message);
}

void SystemMessage::HideLoadingPanel() {
    if (!floatingMessage) return;
    // Lets messages through again; one that ShowLoadingPanel cut off does not come back.
    floatingMessage->isLoadingActive = false;
    floatingMessage->loadingPanelObject->SetActive(false);
}

void SystemMessage::OnUpdate() {
    if (isLoadingActive) loadingIconRectTransform->Rotate({0, 0, kSpinDegreesPerSecond * Time::UnscaledDelta()});
}

void SystemMessage::Show(std::string_view message, float duration) {
    // Stops the former message's delay or fade, which would otherwise hide the new text too early.
    TweenExtensions::KillActive(animationTweenCase);
    messageText->SetText(message);
    messagePanelRectTransform->SetActive(true);
    // An earlier fade leaves the alpha at or near 0, so it is restored for each message.
    messagePanelCanvasGroup->SetAlpha(1);

    // Without a duration the fade has begun already, and is the case to keep.
    const auto fadeOut = [this] { FadeOut(kFadeSeconds); };
    // Overwriting the case with null would put that fade out of reach of a later KillActive.
    if (const TweenCasePtr delay = Tween::DelayedCall(this, duration, fadeOut, true)) animationTweenCase = delay;
}

void SystemMessage::FadeOut(float seconds) {
    TweenExtensions::KillActive(animationTweenCase);
    animationTweenCase = UITweenCases::DOFade(*messagePanelCanvasGroup, 0, TweenTiming::Unscaled(seconds))
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete(this, [this] { messagePanelRectTransform->SetActive(false); });
}

}  // namespace Varnholt::Framework::Core
