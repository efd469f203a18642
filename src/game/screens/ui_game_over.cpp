// The two revives, and the way out.
#include "game/screens/ui_game_over.h"

#include "core/save/save_controller.h"
#include "economy/currency/currency_controller.h"
#include "economy/lives/lives_system.h"
#include "economy/shell_links.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/ad_rewards/watch_ads_power.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_data.h"
#include "game/screens/quit_popups.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/tween/cases/ui_tween_cases.h"
#include "presentation/tween/tween_extensions.h"
#include "presentation/ui/ui_controller.h"
#include "services/ads/ads_manager.h"

namespace Varnholt {
namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

// PlayShowAnimation and both revive handlers read the flag, so it is set before the page is asked
// to show. It stays as set until the next call.
void UIGameOver::Show(bool showRevive) {
    if (const Ref<UIGameOver> page = UIController::GetPage<UIGameOver>()) page->isReviveAllowed = showRevive;
    UIController::ShowPage<UIGameOver>();
}

void UIGameOver::ShowLevelFailUI() {
    // The answer may come after the page has gone, so the callback holds a Ref and checks it. The
    // life is taken whatever the answer is, page or no page; only the fade needs the page.
    const auto onAnswered = [self = Ref(this)](bool) {
        LivesSystem::TakeLife(1);
        if (self) self->FadeIn();
    };
    AdsManager::ShowInterstitial(onAnswered, "Default");
}

void UIGameOver::Init() {
    reviveButton->onClick.Add(this, &UIGameOver::OnReviveButtonClicked);
    reviveCoinButton->onClick.Add(this, &UIGameOver::OnUsingCoinReviveButtonClicked);
    closeButton->onClick.Add(this, &UIGameOver::OnCloseButtonClicked);
    watchAdsPower = Object().GetComponentInChildren<WatchAdsPower>(true);
}

void UIGameOver::PlayShowAnimation() {
    UIPage::PlayShowAnimation();
    // Both buttons are set on each showing, not just hidden, so a page that was last shown without
    // a revive gets them back when one is allowed.
    for (Button* offer : {reviveButton.Get(), reviveCoinButton.Get()}) offer->Object().SetActive(isReviveAllowed);
    if (reviveOffers) reviveOffers->SetActive(isReviveAllowed);
    if (noReviveNote) noReviveNote->SetActive(!isReviveAllowed);
    backgroundFade->SetAlpha(0);
    // A player who is tapping fast must not buy a revive with the tap that was meant for the board.
    backgroundFade->SetInteractable(false);
    // The page counts as opened, and takes taps, only once the fade has ended.
    FadeIn([this] {
        backgroundFade->SetInteractable(true);
        UIController::OnPageOpened(this);
    });
}

// At once: the board is in play again, and could be failed again before a fade had ended.
void UIGameOver::PlayHideAnimation() {
    UIPage::PlayHideAnimation();
    // The fade's end reports the page as opened, so a fade that is still running is stopped before
    // the page is reported as closed.
    TweenExtensions::KillActive(floatTweenCase);
    UIController::OnPageClosed(this);
}

void UIGameOver::OnReviveButtonClicked() {
    if (!isReviveAllowed) return;
    // A video that brings no reward changes nothing: the page stays as it is, and the player can
    // choose again.
    const auto onAnswered = [self = Ref(this)](bool isRewarded) {
        if (self && isRewarded) self->OnVideoWatched();
    };
    AdsManager::ShowRewardBasedVideo(onAnswered, "gameover_rewarded_ads");
    AudioController::PlayButtonSound();
}

void UIGameOver::OnUsingCoinReviveButtonClicked() {
    if (!isReviveAllowed) return;
    // The price is taken before the revive, and a save is requested after both. With too few coins
    // nothing is charged or revived, and the store opens instead.
    if (CurrencyController::HasAmount(CurrencyType::Coins, kRevivePrice)) {
        CurrencyController::Substract(CurrencyType::Coins, kRevivePrice);
        Revive(GameData::Data()->reviveDuration, GameData::Data()->reviveMoves);
        SaveController::MarkAsSaveIsRequired();
    } else {
        ShellLinks::OpenStore();
    }
    AudioController::PlayButtonSound();
}

void UIGameOver::OnCloseButtonClicked() {
    AudioController::PlayButtonSound();
    // Closing the popup leads to the menu whatever its answer, while a replay starts only when the
    // answer is true.
    const auto onClosed = [](bool) { GameController::LoadMenu(); };
    const auto onReplay = [](bool isPressed) {
        if (isPressed) GameController::Replay();
    };
    UILevelQuitPopUpGameOver::Show(onClosed, onReplay, false);
}

void UIGameOver::FadeIn(SimpleCallback onFaded) {
    // All fades share floatTweenCase, so the earlier one is stopped before its handle is replaced.
    // The new one starts from the present alpha, which is why PlayShowAnimation sets that to 0
    // first. It runs on unscaled time, so slowing or pausing the game's clock doesn't hold it up.
    TweenExtensions::KillActive(floatTweenCase);
    floatTweenCase = UITweenCases::DOFade(*backgroundFade, 1, TweenTiming::Unscaled(kFadeTime));
    if (onFaded) floatTweenCase->OnComplete(this, std::move(onFaded));
}

// Callers pass both amounts and gameConditionType picks one. Only plain Time uses the seconds; the
// other values, Star_and_Time and Moves_and_Time among them, use the moves.
void UIGameOver::Revive(int seconds, int moves) const {
    if (gameConditionType == GameConditionType::Time) {
        GameController::Revive(seconds);
    } else {
        GameController::ReviveMoves(moves);
    }
}

void UIGameOver::OnVideoWatched() {
    // A video has its own amounts in the game data, apart from those that coins buy.
    Revive(GameData::Data()->reviveExtraSeconds, GameData::Data()->reviveExtraMoves);
    if (watchAdsPower) watchAdsPower->ClaimRewardEvent();
}

}  // namespace Varnholt
