/*
 * Binds an icon, a text and optional images to one currency and keeps the text in step with its
 * balance. OnCreate runs the one-time Init, which looks up the currency, draws it and subscribes
 * through Activate; change events then lead to Redraw. CurrencyController has to be initialised
 * first, as the lookup throws for an unknown type.
 */
#include "economy/counters/currency_ui_panel_simple.h"

#include "economy/currency/currency_controller.h"
#include "economy/currency/currency_helper.h"
#include "economy/shell_links.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {

void CurrencyUIPanelSimple::OnCreate() {
    if (addButton) addButton->onClick.Add(this, &ShellLinks::OpenStore);
    Init();
}

void CurrencyUIPanelSimple::Init() {
    if (isInitialized) return;
    currency = &CurrencyController::GetCurrency(currencyType);
    icon->SetSprite(currency->icon);
    if (BackgroundImage) BackgroundImage->SetSprite(currency->BackgroundImage());
    if (ButtonImage) ButtonImage->SetSprite(currency->buttonSprite);
    isInitialized = true;
    // Activate returns early when updateOnChange is off, so this call is what gives such a counter
    // its text.
    Redraw();
    Activate();
}

void CurrencyUIPanelSimple::Init(CurrencyType type) {
    // The old subscription has to go while currency still points to the old currency. Clearing the
    // flag lets Init run again.
    if (std::exchange(isInitialized, false)) Disable();
    currencyType = type;
    Init();
}

void CurrencyUIPanelSimple::Activate() {
    if (!updateOnChange || !currency) return;
    currency->OnCurrencyChanged.Add(this, &CurrencyUIPanelSimple::OnCurrencyAmountChanged);
    Redraw();  // the balance may have moved while the counter wasn't listening
}

void CurrencyUIPanelSimple::Disable() {
    if (!updateOnChange || !currency) return;
    currency->OnCurrencyChanged.Remove(this, &CurrencyUIPanelSimple::OnCurrencyAmountChanged);
}

void CurrencyUIPanelSimple::Redraw() {
    if (currency) SetAmount(currency->Amount(), useFormattedAmount);
}

void CurrencyUIPanelSimple::SetAmount(int amount, bool format) {
    SetText(format ? CurrencyHelper::Format(amount) : std::to_string(amount));
}

const std::string& CurrencyUIPanelSimple::Text() const {
    return text->Text();
}

void CurrencyUIPanelSimple::SetText(std::string_view value) {
    text->SetText(value);
}

const Sprite& CurrencyUIPanelSimple::Icon() const {
    return icon->GetSprite();
}

void CurrencyUIPanelSimple::SetIcon(Sprite value) {
    icon->SetSprite(std::move(value));
}

}  // namespace Varnholt::Framework
