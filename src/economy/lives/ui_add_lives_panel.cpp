/*
 * Shows the wait for the next life and turns a coin payment or a rewarded video into lives. While
 * enabled, the page redraws itself from LivesSystem::StatusChanged. Show stores the caller's
 * callback, and the button handlers hide the page before they run it. One pair of tweens, a slide
 * and a fade, serves both showing and hiding.
 */
#include "economy/lives/ui_add_lives_panel.h"

#include "economy/currency/currency.h"
#include "economy/lives/lives_data.h"
#include "economy/lives/lives_system.h"
#include "economy/shell_links.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/graphic_tween_cases.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_controller.h"
#include "services/ads/ads_manager.h"
#include "services/notifications/notification_manager.h"

namespace Varnholt::Framework {
namespace {

// Unscaled, so the page still moves while the game's time is paused.
const TweenTiming kSlide = TweenTiming::Unscaled(0.3f);

}  // namespace

void UIAddLivesPanel::Show(SimpleBoolCallback onPanelClosed) {
    if (Exists()) {
        // Stored before the page is shown, and it replaces the callback of an earlier call.
        UIController::GetPage<UIAddLivesPanel>()->panelClosed = std::move(onPanelClosed);
        UIController::ShowPage<UIAddLivesPanel>();
    } else if (onPanelClosed) {
        onPanelClosed(false);
    }
}

bool UIAddLivesPanel::Exists() {
    return UIController::Current() && UIController::HasPage<UIAddLivesPanel>();
}

bool UIAddLivesPanel::IsOpened() const {
    return canvas && canvas->Enabled();
}

void UIAddLivesPanel::Init() {
    // The resting colour and position are read before any animation changes them, since
    // PlayShowAnimation returns to these values.
    backColor = backgroundImage->GetColor();
    showPos = panel->AnchoredPosition();
    rvButton->onClick.Add(this, &UIAddLivesPanel::OnRVButtonClicked);
    coinsButton->onClick.Add(this, &UIAddLivesPanel::OnCoinsButtonClicked);
    closeButton->onClick.Add(this, &UIAddLivesPanel::OnCloseButtonClicked);

    if (const LivesRemoteConfigData* remote = LivesSystem::RemoteConfigData()) {
        // A currency name that does not parse leaves the page's own currency in place, but the
        // remote price still applies.
        refillPrice = {ParseEnum<CurrencyType>(remote->currency).value_or(refillPrice.currencyType), remote->price};
    }
    currencyImage->SetSprite(refillPrice.Currency().icon);
    coinsRefillPriceText->SetText(std::to_string(refillPrice.amount));

    // The event comes only with a change, so the first state is drawn by hand.
    OnStatusChanged(LivesSystem::Status());
    panelClosed = {};
    rvButton->Object().SetActive(false);
}

void UIAddLivesPanel::PlayShowAnimation() {
    panel->SetAnchoredPosition(hidePos);
    backgroundImage->SetAlpha(0);
    Slide(showPos, backColor.a)->SetEasing(Ease::Type::SineOut);
    UIController::OnPageOpened(this);
}

void UIAddLivesPanel::PlayHideAnimation() {
    // The page counts as closed only when the slide has ended, whereas opening is reported as soon
    // as the slide starts.
    Slide(hidePos, 0)->SetEasing(Ease::Type::SineIn)->OnComplete(this, [this] { UIController::OnPageClosed(this); });
}

TweenCasePtr UIAddLivesPanel::Slide(Vec2 position, float backgroundAlpha) {
    // Showing may interrupt hiding or the reverse; two live tweens would pull the panel and its
    // background both ways.
    TweenExtensions::KillActive(slideTweenCase);
    TweenExtensions::KillActive(fadeTweenCase);
    fadeTweenCase = GraphicTweenCases::DOFade(*backgroundImage, backgroundAlpha, kSlide);
    slideTweenCase = RectTransformTweenCases::DOAnchoredPosition(*panel, position, kSlide);
    // Callers set easing and completion on the slide alone; the fade keeps its default easing.
    return slideTweenCase;
}

void UIAddLivesPanel::OnEnable() {
    LivesSystem::StatusChanged.Add(this, &UIAddLivesPanel::OnStatusChanged);
}

void UIAddLivesPanel::OnDisable() {
    // The event is static and outlives the page, so a listener left behind would be called on a
    // page that is gone.
    LivesSystem::StatusChanged.RemoveAll(this);
}

void UIAddLivesPanel::OnStatusChanged(const LivesStatus& status) {
    livesAmountText->SetText("+5");
    timerSceneObject->SetActive(status.NewLifeTimerEnabled());
    fullSceneObject->SetActive(!status.NewLifeTimerEnabled());
    if (!status.NewLifeTimerEnabled()) return;
    timeText->SetText(LivesSystem::GetFormatedTime(status.NewLifeTime()));
    if (const auto notifications = NotificationManager::Instance()) notifications->Trigger("Health");
}

void UIAddLivesPanel::OnCoinsButtonClicked() {
    AudioController::PlayButtonSound();
    // Hidden first, because the callback at the end may show the page again, and hiding it
    // afterwards would close that one.
    UIController::HidePage(this);
    if (!refillPrice.EnoughMoneyOnBalance()) {
        ShellLinks::HideNoAdsOffer();
        ShellLinks::OpenStore();
        return;
    }
    refillPrice.SubstractFromBalance("RefillLives");
    LivesSystem::RefillLifes();
    OnLifeReceived();
}

void UIAddLivesPanel::OnCloseButtonClicked() {
    AudioController::PlayButtonSound();
    UIController::HidePage(this);
    if (const SimpleBoolCallback callback = panelClosed) callback(false);
}

void UIAddLivesPanel::OnRVButtonClicked() {
    // Blocks a second request until OnVideoAnswered enables the button again, whatever the answer.
    rvButton->SetInteractable(false);
    // The answer may come after the page is destroyed, so the page is checked before use.
    const auto onAnswer = [self = Ref<UIAddLivesPanel>(this)](bool isRewarded) {
        if (self) self->OnVideoAnswered(isRewarded);
    };
    AdsManager::ShowRewardBasedVideo(onAnswer, "RestoreLife", true);
    AudioController::PlayButtonSound();
}

void UIAddLivesPanel::OnVideoAnswered(bool isRewarded) {
    UIController::HidePage(this);
    if (isRewarded) {
        // The reward counts even with full lives: 5 of 5 become 6.
        LivesSystem::AddLife(1, true);
        OnLifeReceived();
    }
    rvButton->SetInteractable(true);
}

void UIAddLivesPanel::OnLifeReceived() {
    if (lifeRecievedAudio) AudioController::PlaySound(lifeRecievedAudio);
    // A copy, because the callback may show the panel again with another.
    if (const SimpleBoolCallback callback = panelClosed) callback(true);
}

}  // namespace Varnholt::Framework
