// The page after a win: it counts the reward up, flies the coins to their counter and leads to the next level.
#pragma once

#include "economy/currency/currency_amount.h"
#include "presentation/ui/ui_animations.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {
class CurrencyUIPanelSimple;
}

namespace Varnholt {

class LuckyWheelManager;

class UIComplete final : public UIPage {
public:
    Ref<LuckyWheelManager> LuckyWheel;  // optional
    int LuckyWheelOpeningLevel = 0;     // for designers; the game offers neither the wheel nor the extra reward
    UIFadeAnimation backgroundFade;
    Ref<SceneObject> safeAreaRectTransform;
    Ref<CurrencyUIPanelSimple> coinsPanelUI;
    Ref<Label> rewardAmountText;
    Ref<Image> rewardCurrencyIconImage;
    Ref<Label> LevelText;
    Ref<Button> nextLevelButton;
    Ref<Button> extraRewardButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void OnNextLevelButtonClicked(int multiplier);
    void OnExtraRewardButtonClicked();

private:
    void HideChoices();
    void LockButtons();
    void CountUp(int from, int to, SimpleCallback onCounted);
    void RevealNextButton();
    void OnExtraRewardAnswered(bool isRewarded);

    UIScaleAnimation coinsPanelScalable;
    Ref<CanvasGroup> nextLevelCanvasGroup;
    Ref<CanvasGroup> extraRewardCanvasGroup;
    Ref<CanvasGroup> luckyWheelCanvasGroup;
    CurrencyAmount currentReward;
};

}  // namespace Varnholt
