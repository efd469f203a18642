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
    Ref<SceneObject> reviveOffers;  // optional: what is shown only while a revive is offered
    Ref<SceneObject> noReviveNote;  // optional: what is shown in its place

    // Without a revive only the way out is offered: a level that could be revived again and again, for a video that
    // is granted at once, would never end.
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
    bool isReviveAllowed = true;
};

}  // namespace Varnholt
