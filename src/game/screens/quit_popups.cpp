// Asking, and passing the answer on.
#include "game/screens/quit_popups.h"

#include <fmt/core.h>

#include "economy/lives/lives_system.h"
#include "economy/lives/ui_add_lives_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/current_level.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/ui/ui_controller.h"
#include "presentation/ui/ui_utils.h"

namespace Varnholt {
namespace {

// Empty when there was nothing to ask, and the callback has been answered.
template <class Popup>
Ref<Popup> Ask(const SimpleBoolCallback& onPageClosed) {
    if (LivesSystem::IsLocked() || LivesSystem::InfiniteMode()) {
        if (onPageClosed) onPageClosed(true);
        // The empty result tells Show to stop there. Adding the callback after this would keep it
        // for a later question, although it has had its answer.
        return {};
    }
    UIController::ShowPage<Popup>();
    return UIController::GetPage<Popup>();
}

}  // namespace

bool QuitPopUpBase::IsOpened() const {
    return canvas->Enabled();
}

void QuitPopUpBase::Init() {
    // A tap beside the popup counts as a no. This and the small button both reach the virtual
    // ExitPopCloseButton, so a popup that overrides it has its own version run for either.
    UIExtensions::AddEvent(*backgroundImage, PointerEventType::Click,
                           [this](const PointerEvent&) { ExitPopCloseButton(); });
    closeSmallButton->onClick.Add(this, &QuitPopUpBase::ExitPopCloseButton);
    Title->SetText(fmt::format("LEVEL {0}", GetCurrentLevelAbstract::Instance()->GetLevel()));
}

void QuitPopUpBase::PlayShowAnimation() {
    // There is no animation to wait for, so the page reports itself open at once.
    UIController::OnPageOpened(this);
}

void QuitPopUpBase::PlayHideAnimation() {
    UIController::OnPageClosed(this);
}

void QuitPopUpBase::Close(bool isConfirmed) {
    AudioController::PlayButtonSound();
    // The page is hidden before the answer goes out, so a callback that shows it again is not
    // undone by this call.
    UIController::HidePage(this);
    // Forgotten before they are called, since one may show the popup again.
    std::exchange(pageClosed, {}).Invoke(isConfirmed);
}

void UILevelQuitPopUp::Show(SimpleBoolCallback onPageClosed) {
    const Ref<UILevelQuitPopUp> popup = Ask<UILevelQuitPopUp>(onPageClosed);
    // Only a popup that was really shown keeps the callback; otherwise Ask has called it already.
    if (popup && onPageClosed) popup->pageClosed.Add(std::move(onPageClosed));
}

void UILevelQuitPopUp::Init() {
    QuitPopUpBase::Init();
    confirmButton->onClick.Add(this, &UILevelQuitPopUp::ExitPopUpConfirmExitButton);
}

void UILevelQuitPopUpGameOver::Show(SimpleBoolCallback onPageClosed, SimpleBoolCallback onReplayButtonClicked,
                                    bool /*isGameOverScreen*/) {
    const Ref<UILevelQuitPopUpGameOver> popup = Ask<UILevelQuitPopUpGameOver>(onPageClosed);
    // With no life at stake the replay callback is dropped uncalled, and the close callback's true
    // is the only answer.
    if (!popup) return;
    if (onPageClosed) popup->pageClosed.Add(std::move(onPageClosed));
    if (onReplayButtonClicked) popup->replayPressed.Add(std::move(onReplayButtonClicked));
}

void UILevelQuitPopUpGameOver::Init() {
    QuitPopUpBase::Init();
    replayButton->onClick.Add(this, &UILevelQuitPopUpGameOver::ReplayGame);
}

void UILevelQuitPopUpGameOver::ExitPopCloseButton() {
    // Close empties pageClosed alone. A replay callback left here would run beside the new one
    // when the popup is next shown and confirmed.
    replayPressed.Clear();
    Close(false);
}

void UILevelQuitPopUpGameOver::ReplayGame() {
    AudioController::PlayButtonSound();
    // Both events are taken out before the call, so callbacks that the replay adds don't mix with
    // the old ones. The close callback is not called on this path.
    Event<bool> onClosed = std::exchange(pageClosed, {});
    Event<bool> onReplay = std::exchange(replayPressed, {});
    onReplay(true);
    // Without a life the replay waits for a refill. A player who leaves that for the store comes back to this page.
    if (!UIController::IsDisplayed<UIAddLivesPanel>()) return;
    // The question is still open, so both callbacks go back, and a second press on replay or a
    // close still gets its answer.
    pageClosed = std::move(onClosed);
    replayPressed = std::move(onReplay);
}

}  // namespace Varnholt
