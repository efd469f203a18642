// The offer, and paying for it with coins or a video.
#include "game/powerups/bar/pu_ui_purchase_panel.h"

#include "core/timers/gameplay_timer.h"
#include "economy/counters/currency_ui_panel_simple.h"
#include "economy/currency/currency_controller.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ad_rewards/watch_ads_power.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/powerups/pu_controller.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/rect_transform_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_controller.h"
#include "services/ads/ads_manager.h"
#include "shell/store/ui_store.h"

namespace Varnholt {
namespace {

// Fills in the offer for one power-up, slides it on and off the screen, and settles it by coins,
// by a rewarded video or by a close button. Show stores the settings before the page opens, and
// the later steps read them from there. A coin purchase goes through PUController, and a refusal
// may leave the store open, in which case the level's countdown is held under a reason of its own
// until that page closes. Each of these ways out hides the page, and the page counts as closed
// once its slide out has finished.
constexpr float kSlideSeconds = 0.3f;
constexpr const char* kStorePauseReason = "store";

// The store doesn't stop game time, and a level must not be lost behind it.
void HoldCountdownForStore() {
    GameplayTimer* countdown = LevelController::GameplayTimer();
    // Outside an active game, or when the refusal didn't bring up the store, there is nothing to
    // hold. Pausing then would leave a hold that no closing store would release.
    if (!countdown || !GameController::IsGameActivated() || !UIController::IsDisplayed<UIStore>()) return;
    countdown->Pause(kStorePauseReason);
}

void ReleaseCountdownAfterStore(UIPage& /*page*/, std::type_index closedPage) {
    GameplayTimer* countdown = LevelController::GameplayTimer();
    // The event reports other pages too, so the type is compared. The reason must be the same one
    // the pause used.
    if (countdown && closedPage == typeid(UIStore)) countdown->Resume(kStorePauseReason);
}

}  // namespace

void PUUIPurchasePanel::Show(const PUSettings& settings) {
    if (!UIController::Current() || !UIController::HasPage<PUUIPurchasePanel>()) {
        return Log::Error("PUUIPurchasePanel is not found in the scene!");
    }
    // The address is kept, not a copy, so the settings must outlive the panel's use of them. It is
    // set before ShowPage because PlayShowAnimation stops with an error when it is null.
    UIController::GetPage<PUUIPurchasePanel>()->settings = &settings;
    UIController::ShowPage<PUUIPurchasePanel>();
}

bool PUUIPurchasePanel::IsOpened() const {
    return canvas && canvas->Enabled();
}

void PUUIPurchasePanel::OnCreate() {
    smallCloseButton->onClick.Add(this, &PUUIPurchasePanel::OnCloseButtonClicked);
    bigCloseButton->onClick.Add(this, &PUUIPurchasePanel::OnCloseButtonClicked);
    purchaseButton->onClick.Add(this, &PUUIPurchasePanel::OnPurchasePUButtonClicked);
    purchaseRVButton->onClick.Add(this, &PUUIPurchasePanel::OnPurchaseRVButtonClicked);
    watchAdsPower = Object().GetComponentInChildren<WatchAdsPower>(true);
}

void PUUIPurchasePanel::Init() {
    NotchSaveArea::RegisterRectTransform(*safeAreaTransform);
    // The resting place is read from the layout here, before the first opening moves the panel to
    // hidePos.
    showPos = panel->AnchoredPosition();
    UIController::PageClosed.Add(this, ReleaseCountdownAfterStore);
}

void PUUIPurchasePanel::PlayShowAnimation() {
    UIPage::PlayShowAnimation();
    if (!settings) return Log::Error("PUSettings is not set for PUUIPurchasePanel!");

    panel->SetAnchoredPosition(hidePos);
    SlideTo(showPos, Ease::Type::SineOut);
    currencyPanel->Init();
    ShowOffer();
    // Reported as the slide starts, whereas the closing is reported when the slide out ends.
    UIController::OnPageOpened(this);
}

void PUUIPurchasePanel::ShowOffer() {
    powerUpPurchasePreview->SetSprite(settings->Icon());
    powerUpPurchaseDescriptionText->SetText(settings->Description());
    powerUpPurchasePriceText->SetText(std::to_string(settings->Price()));
    powerUpPurchaseAmountText->SetText(fmt::format("x{0}", settings->PurchaseAmount()));
    powerVideoAmountText->SetText(fmt::format("Get x{0}", settings->VideoPurchaseAmount()));
    powerUpPurchaseIcon->SetSprite(CurrencyController::GetCurrency(settings->CurrencyType()).icon);
    purchaseButton->Object().SetActive(true);
    purchaseRVButton->Object().SetActive(false);
}

void PUUIPurchasePanel::PlayHideAnimation() {
    UIPage::PlayHideAnimation();
    SlideTo(hidePos, Ease::Type::SineIn)->OnComplete(this, [this] { UIController::OnPageClosed(this); });
}

TweenCasePtr PUUIPurchasePanel::SlideTo(Vec2 position, Ease::Type easing) {
    TweenExtensions::KillActive(slide);
    // Unscaled time keeps the slide moving while game time stands still.
    slide = RectTransformTweenCases::DOAnchoredPosition(*panel, position, TweenTiming::Unscaled(kSlideSeconds));
    return slide->SetEasing(easing);
}

void PUUIPurchasePanel::OnPurchasePUButtonClicked() {
    AudioController::PlayButtonSound();
    // False means either too few coins, which opens the store, or an unregistered type. The helper
    // tells them apart by looking for the store page. It runs before this page is hidden, so the
    // countdown is already held when the offer's own pause goes.
    if (!PUController::PurchasePowerUp(settings->Type())) HoldCountdownForStore();
    UIController::HidePage(this);
}

void PUUIPurchasePanel::OnPurchaseRVButtonClicked() {
    AudioController::PlayButtonSound();
    const auto onAnswered = [self = Ref(this)](bool isRewarded) {
        // The answer can come after the panel is gone, hence the check. An unrewarded video
        // changes nothing and leaves the offer open.
        if (self && isRewarded) self->OnVideoWatched();
    };
    AdsManager::ShowRewardBasedVideo(onAnswered, fmt::format("PU{0}", EnumName(settings->Type())), true);
}

void PUUIPurchasePanel::OnVideoWatched() {
    // Lowered before AddPowerUp, which marks the save as required, so one mark covers both
    // changes.
    --settings->Save().PurchaseUseableVideo;
    PUController::AddPowerUp(settings->Type(), settings->VideoPurchaseAmount());
    UIController::HidePage(this);
    if (watchAdsPower) watchAdsPower->ClaimRewardEvent();
}

void PUUIPurchasePanel::OnCloseButtonClicked() {
    AudioController::PlayButtonSound();
    UIController::HidePage(this);
}

}  // namespace Varnholt
