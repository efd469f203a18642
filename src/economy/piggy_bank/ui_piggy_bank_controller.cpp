/*
 * Keeps the bank's button and panel in step with the stored record and the current period. Once
 * AskIfEnabled has answered and the level is reached, UpdatePiggyFlow gets the period from Advance
 * and starts its countdown, then RefreshUI redraws. The end of the countdown and a completed
 * purchase run the same pair again. UpdatePiggyFlow has to come first, since it sets the
 * CurrentPiggyTimerType that RefreshUI reads.
 */
#include "economy/piggy_bank/ui_piggy_bank_controller.h"

#include <fmt/core.h>

#include "core/timers/timer_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "payments/buttons/iap_custom_holder.h"
#include "payments/purchases/iap_manager.h"
#include "shell/panels/ui_panel_component.h"

namespace Varnholt::Framework {
namespace {

constexpr const char* kTimerId = "Piggy";

}  // namespace

bool UIPiggyBankController::ShouldShow() const {
    // With ShowAfterLevel at 10, a PlayerLevel of 8 gives 9 and hides the bank, while 9 gives 10
    // and lets it show.
    if (MainMenuButton->PlayerLevel() + 1 < PiggyAsset.RequiredLevel.ShowAfterLevel) return false;
    return !IsSoldOut(save) && CurrentPiggyTimerType == PiggyTimerType::Offer;
}

void UIPiggyBankController::UpdatePiggyFlow() {
    save = PiggyBankPersistence::Load();
    const Period period = Advance(save);
    StartTimer(period.remaining, period.type == PiggyTimerType::Offer, period.type);
}

void UIPiggyBankController::RefreshUI() {
    save = PiggyBankPersistence::Load();
    OnPanelShowing(ShouldShow());
    MainMenuButton->EnableButton(CurrentPiggyTimerType == PiggyTimerType::Offer && !IsSoldOut(save));

    const std::int64_t capacity = PiggyAsset.Capacity(save.purchasesCount);
    const bool isFull = save.coinsStored >= capacity;
    m_View->PiggyCoinsText->SetText(fmt::format("{0}/{1}", save.coinsStored, capacity));
    // With 250 coins of 1000 the fill is 0.25; without the casts the integer division would give
    // 0. A bank at or over its capacity gets exactly 1, and a capacity of 0 counts as full, so it
    // is never a divisor.
    m_View->PiggyBankFill->SetFillAmount(isFull ? 1
                                                : static_cast<float>(save.coinsStored) / static_cast<float>(capacity));

    m_View->FullIndicator->SetActive(isFull);
    MainMenuButton->RefreshCircle(isFull, "");
    ShowClaimButton();
}

// A full bank is sold, unless a payment for it is pending: then the button is grey and says so.
void UIPiggyBankController::ShowClaimButton() {
    // Worked out again here because SaleChanged calls this method without RefreshUI; it then uses
    // the record as last loaded.
    const bool isFull = save.coinsStored >= PiggyAsset.Capacity(save.purchasesCount);
    _customHolder->SetOffered(isFull);
    const bool isSold = isFull && IAPManager::IsOnSale(ProductKeyType::PiggyBank);
    m_View->claimBtnImage->SetSprite(isSold ? PiggyAsset.greenBtnIcon : PiggyAsset.grayBtnIcon);
}

void UIPiggyBankController::Init() {
    m_View = Template;
    // Loaded before OnStart, so that ShouldShow and ShowClaimButton have the stored record even
    // while the answer of AskIfEnabled is awaited.
    save = PiggyBankPersistence::Load();
    _baseTimeHandle = GetComponent<PiggyBankTimer>();
    _customHolder = GetComponent<IAPCustomHolder>();
}

void UIPiggyBankController::OnStart() {
    _customHolder->OnPurchaseComplete = [this] { OnPurchased(); };
    IAPManager::SaleChanged.Add(this, &UIPiggyBankController::ShowClaimButton);
    AskIfEnabled(*this, [this](bool isEnabled) { OnConfigLoaded(isEnabled); });
}

void UIPiggyBankController::OnDestroy() {
    // The timer's callbacks and OnPurchaseComplete capture this, so neither may outlive the
    // controller.
    TimerManager::Cancel(kTimerId);
    if (_customHolder) _customHolder->OnPurchaseComplete = {};
}

void UIPiggyBankController::OnConfigLoaded(bool isEnabled) {
    _isConfigCatEnabled = isEnabled;
    const RequiredLevelAsset& gate = PiggyAsset.RequiredLevel;
    // Set even when the bank is disabled or the level is not reached, so that the button knows its
    // gate; only the flow below is skipped.
    MainMenuButton->SetRequiredLevel(gate.ShowAfterLevel, gate.IsShowWhenLevelNotReach, isEnabled,
                                     [this] { OpenCurrentPanel(); });
    if (!MainMenuButton->IsLevelReach() || !_isConfigCatEnabled) return;
    UpdatePiggyFlow();
    RefreshUI();
}

// A cooldown runs no timer: its end is noticed when the menu is next opened.
void UIPiggyBankController::StartTimer(TimeSpan duration, bool shown, PiggyTimerType type) {
    TimerManager::Cancel(kTimerId);
    // Must be set before ShouldShow, which reads it: a cooldown or a sold-out bank then returns
    // with the old timer cancelled and no new one.
    CurrentPiggyTimerType = type;
    if (!ShouldShow()) return;

    const auto onTick = [this, shown](TimeSpan remaining) {
        MainMenuButton->EnableButton(CurrentPiggyTimerType == PiggyTimerType::Offer);
        if (shown) _baseTimeHandle->UpdateTime(PiggyBankTimer::FormatSpan(remaining));
    };
    const auto onComplete = [this] { OnTimerEnded(); };
    TimerManager::CreateTimer(duration, onComplete, onTick, kTimerId);
}

void UIPiggyBankController::OnTimerEnded() {
    CloseIfOpen();
    UpdatePiggyFlow();
    RefreshUI();
}

// The watcher has paid the bank out by now.
void UIPiggyBankController::OnPurchased() {
    UpdatePiggyFlow();
    RefreshUI();
    CloseIfOpen();
}

void UIPiggyBankController::CloseIfOpen() {
    if (_currentComponent->IsOn()) CloseCurrentPanel();
}

}  // namespace Varnholt::Framework
