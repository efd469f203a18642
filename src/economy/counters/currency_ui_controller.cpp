/*
 * Keeps at most one counter per currency type in activePanelsUI, and that map decides whether a
 * change redraws a counter or asks for a new one. Init registers the scene's counters, fills in
 * pooled ones and subscribes to the balances; from then on RedrawCurrency drives the bar.
 * DisableCurrency stops ActivateCurrency from adding a counter for that type again.
 */
#include "economy/counters/currency_ui_controller.h"

#include "economy/currency/currency_controller.h"
#include "presentation/pool/pool_manager.h"

namespace Varnholt::Framework {

void CurrencyUIController::Init(std::span<Currency> currencies) {
    panelPool = std::make_unique<Pool>(panelObject, parentTrasnform);
    activePanelsUI.clear();
    // These go first so that Find already knows their types in the loop below and no pooled
    // duplicate is added. They are registered even at a zero balance.
    for (const StaticCurrencyUI& placed : staticPanels) {
        Register(*placed.CurrencyPanel, CurrencyController::GetCurrency(placed.CurrencyType));
    }
    for (Currency& currency : currencies) {
        const bool isShown = currency.data.displayAlways || currency.Amount() > 0;
        if (isShown && !Find(currency.currencyType)) AddPooledPanel(currency);
        // Currencies without a counter are subscribed too, because a later change is what brings
        // their counter up.
        currency.OnCurrencyChanged.Add(this, &CurrencyUIController::RedrawCurrency);
    }
}

Ref<CurrencyUI> CurrencyUIController::GetCurrencyUI(CurrencyType type) {
    const Ref<CurrencyUI> panel = Find(type);
    return panel ? panel : ActivateCurrency(type);
}

Ref<CurrencyUI> CurrencyUIController::ActivateCurrency(CurrencyType type) {
    Currency& currency = CurrencyController::GetCurrency(type);
    const Ref<CurrencyUI> panel = Find(type);
    // The hidden set matters only when there is no counter. A displayAlways counter stays
    // registered after DisableCurrency, so it is still redrawn and returned.
    if (!panel) return currenciesToHide.contains(type) ? nullptr : AddPooledPanel(currency);
    // A counter that reached zero may have a removal pending. RedrawCurrency schedules none for
    // displayAlways, so those need no rescue.
    if (!currency.data.displayAlways) {
        panel->KillDisable();
        panel->ShowImmediately();
    }
    panel->Redraw();
    return panel;
}

void CurrencyUIController::ActivateAllExistingCurrencies() {
    for (const Currency& currency : CurrencyController::Currencies()) {
        if (currency.Amount() > 0) ActivateCurrency(currency.currencyType);
    }
}

void CurrencyUIController::RedrawCurrency(Currency& currency, int /*difference*/) {
    const CurrencyType type = currency.currencyType;
    const Ref<CurrencyUI> panel = Find(type);
    if (!panel) {
        ActivateCurrency(type);
        return;
    }
    panel->Redraw();
    // If 50 coins are spent down to 0, the wait below starts; gaining 10 during it leads here and
    // the counter stays.
    if (currency.Amount() != 0) {
        panel->KillDisable();
    } else if (!currency.data.displayAlways) {
        panel->DisableAfter(DISALBE_PANEL_IN_SECONDS, [bar = Ref<CurrencyUIController>(this), type] {
            // The bar may be gone when the delay ends, hence the test. Without the erase, Find
            // would keep returning a counter that has left.
            if (bar) bar->activePanelsUI.erase(type);
        });
    }
}

void CurrencyUIController::DisableCurrency(CurrencyType type) {
    currenciesToHide.insert(type);
    const Ref<CurrencyUI> panel = Find(type);
    if (!panel || panel->Currency()->data.displayAlways) return;
    panel->KillDisable();
    panel->Hide();
    activePanelsUI.erase(type);
}

void CurrencyUIController::OnDestroy() {
    CurrencyController::UnsubscribeGlobalCallback(this, &CurrencyUIController::RedrawCurrency);
    if (panelPool) PoolManager::DestroyPool(panelPool.get());
}

Ref<CurrencyUI> CurrencyUIController::Find(CurrencyType type) const {
    const auto found = activePanelsUI.find(type);
    return found == activePanelsUI.end() ? nullptr : found->second;
}

Ref<CurrencyUI> CurrencyUIController::AddPooledPanel(Currency& currency) {
    const Ref<CurrencyUI> panel = panelPool->GetPooledComponent<CurrencyUI>();
    SceneObject& object = panel->Object();
    // A pooled counter may still have the placement of its last use.
    object.SetLocalPosition(Vec3(0));
    object.SetLocalEulerAngles(Vec3(0));
    object.SetLocalScale(1);
    object.SetAsLastSibling();
    Register(*panel, currency);
    return panel;
}

void CurrencyUIController::Register(CurrencyUI& panel, Currency& currency) {
    panel.Init(currency);
    panel.Show();
    activePanelsUI[currency.currencyType] = panel;
}

}  // namespace Varnholt::Framework
