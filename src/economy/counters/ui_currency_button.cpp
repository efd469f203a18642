/*
 * Ties a button's look and its click to whether one balance covers the price. Init sets price and
 * currency; enabling and disabling the component then adds and drops the subscription, which
 * isSubscribed keeps single. A click pays through CurrencyController and then raises Purchased.
 */
#include "economy/counters/ui_currency_button.h"

#include "economy/currency/currency_controller.h"
#include "economy/currency/currency_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt::Framework {
namespace {

constexpr float kUnaffordableAlpha = 0.6f;

}  // namespace

void UICurrencyButton::Init(int price, CurrencyType type) {
    // Has to precede the new lookup, since it works on the old currency.
    Unsubscribe();
    // The pointer is null only before the first Init. Adding the handler on each price change
    // would charge several times per click.
    if (!currency) button->onClick.Add(this, &UICurrencyButton::OnButtonClicked);
    currencyType = type;
    currency = &CurrencyController::GetCurrency(type);
    currentPrice = price;
    currencyImage->SetSprite(currency->icon);
    buttonText->SetText(CurrencyHelper::Format(price));
    Subscribe();
    UpdateVisuals();
}

void UICurrencyButton::UpdateVisuals() {
    if (!currency) return;
    // An exact balance is enough: 100 coins cover a price of 100, 99 do not.
    const bool isAffordable = currency->Amount() >= currentPrice;
    button->SetInteractable(isAffordable);
    textAndIconCanvasGroup->SetAlpha(isAffordable ? 1 : kUnaffordableAlpha);
    if (IsColorMode()) {
        buttonImage->SetColor(isAffordable ? activeButtonColor : disabledButtonColor);
    } else {
        buttonImage->SetSprite(isAffordable ? activeButtonSprite : disabledButtonSprite);
    }
}

void UICurrencyButton::OnEnable() {
    Subscribe();
    UpdateVisuals();
}

void UICurrencyButton::Subscribe() {
    // Before Init the null test ends the condition early, so the flag stays false and Init can
    // still subscribe.
    if (!currency || std::exchange(isSubscribed, true)) return;
    currency->OnCurrencyChanged.Add(this, &UICurrencyButton::OnCurrencyChanged);
}

void UICurrencyButton::Unsubscribe() {
    if (std::exchange(isSubscribed, false)) currency->OnCurrencyChanged.RemoveAll(this);
}

void UICurrencyButton::OnButtonClicked() {
    Haptic::Play(Haptic::HAPTIC_HARD);
    AudioController::PlayButtonSound();
    if (!CurrencyController::HasAmount(currencyType, currentPrice)) return;
    CurrencyController::Substract(currencyType, currentPrice, analyticsSink);
    Purchased();
}

}  // namespace Varnholt::Framework
