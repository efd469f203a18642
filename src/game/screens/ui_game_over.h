// The page after a failure: it offers a revive for a video or for coins, and a way out.
#pragma once

#include "game/level/game_condition_type.h"
#include "presentation/tween/tween_case.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Varnholt {

class WatchAdsPower;

class UIGameOver final : public UIPage {
public:
    static constexpr int kRevivePrice = 100;  // coins

    GameConditionType gameConditionType = GameConditionType::Star;  // under Time a revive gives seconds, else moves
    Ref<CanvasGroup> backgroundFade;
    Ref<Button> reviveButton;
    Ref<Button> reviveCoinButton;
    Ref<Button> closeButton;

    // A revive is offered after every failure, whatever the argument.
    static void Show(bool showRevive);
    // Charges a life, after an interstitial.
    void ShowLevelFailUI();

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnReviveButtonClicked();
    void OnUsingCoinReviveButtonClicked();
    void OnCloseButtonClicked();

private:
    void FadeIn(SimpleCallback onFaded = {});
    void Revive(int seconds, int moves) const;
    void OnVideoWatched();

    TweenCasePtr floatTweenCase;
    Ref<WatchAdsPower> watchAdsPower;
};

}  // namespace Varnholt
