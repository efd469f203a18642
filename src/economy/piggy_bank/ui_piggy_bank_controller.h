// The piggy bank's panel and its entry on the home screen: shows the bank while it is on offer, and pays it out.
#pragma once

#include "core/timers/timer_handle.h"
#include "economy/piggy_bank/piggy_bank_offer.h"
#include "shell/panels/behaviour.h"

namespace engine {
class Image;
}

namespace Varnholt::Framework {

class IAPCustomHolder;

class UIPiggyBankView final : public View {
public:
    Ref<Label> PiggyCoinsText;
    Ref<Image> PiggyBankFill;
    Ref<Button> ClaimButton;
    Ref<Image> claimBtnImage;
    Ref<SceneObject> FullIndicator;
    Ref<Image> PiggyIcon;
    Ref<Image> CoinIcon;
    Ref<Label> PriceText;  // the purchase button writes it
};

// The offer's countdown, which the controller drives.
class PiggyBankTimer final : public BaseTimerHandle {
public:
    void StartTimer(bool /*isStartTimer*/) override {}
};

// Its object also holds the view, the timer and the purchase button's holder.
class UIPiggyBankController final : public Behaviour<UIPiggyBankView>, public PiggyBankOffer {
public:
    static inline StaticEvent<bool> OnPanelShowing;  // at each redraw: whether the bank is on offer

    bool ShowDebug = false;  // for design tools
    Ref<MainMenuButtons> MainMenuButton;
    PiggyTimerType CurrentPiggyTimerType = PiggyTimerType::Offer;

    bool ShouldShow() const;
    bool IsShow() override { return ShouldShow(); }
    bool IsShowing() const { return ShouldShow(); }

    void UpdatePiggyFlow();
    void RefreshUI();

private:
    void Init() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnConfigLoaded(bool isEnabled);
    void StartTimer(TimeSpan duration, bool shown, PiggyTimerType type);
    void OnTimerEnded();
    void OnPurchased();
    void ShowClaimButton();
    void CloseIfOpen();

    Ref<UIPiggyBankView> m_View;
    PiggyBankSaveData save;
    Ref<PiggyBankTimer> _baseTimeHandle;
    Ref<IAPCustomHolder> _customHolder;
    bool _isConfigCatEnabled = false;
};

}  // namespace Varnholt::Framework
