// The page that shows when the next life comes, and sells a refill for coins. It pauses the game while it is open.
#pragma once

#include "economy/currency/currency_amount.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "presentation/ui/ui_page.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {
class TweenCase;
}

namespace Varnholt::Framework {

class LivesStatus;

class UIAddLivesPanel final : public UIPage, public IPopupWindow, public IPausePopup {
public:
    Ref<SceneObject> panel;
    Vec2 hidePos{0};  // the panel's anchored position off the screen
    Ref<Image> backgroundImage;
    Ref<Button> rvButton;
    Ref<Button> coinsButton;
    Ref<Button> closeButton;
    CurrencyAmount refillPrice;  // unless the remote configuration names one
    Ref<Image> currencyImage;
    Ref<Label> coinsRefillPriceText;
    Ref<SceneObject> timerSceneObject;
    Ref<SceneObject> fullSceneObject;
    Ref<Label> livesAmountText;
    Ref<Label> timeText;
    AudioClip lifeRecievedAudio;  // optional

    // The callback learns whether a life was obtained; in a scene without the page it gets false at once. It is not
    // called when the player leaves for the store.
    static void Show(SimpleBoolCallback onPanelClosed = {});
    static bool Exists();

    bool IsOpened() const override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

private:
    std::shared_ptr<TweenCase> Slide(Vec2 position, float backgroundAlpha);
    void OnEnable() override;
    void OnDisable() override;
    void OnStatusChanged(const LivesStatus& status);
    void OnCoinsButtonClicked();
    void OnCloseButtonClicked();
    void OnRVButtonClicked();
    void OnVideoAnswered(bool isRewarded);
    void OnLifeReceived();

    Vec2 showPos{0};
    Color backColor;
    SimpleBoolCallback panelClosed;
    std::shared_ptr<TweenCase> slideTweenCase;
    std::shared_ptr<TweenCase> fadeTweenCase;
};

}  // namespace Varnholt::Framework
