// A bar with a counter for each currency that the player has. One that runs out leaves after a few seconds.
#pragma once

#include <map>
#include <set>
#include <span>

#include "economy/counters/currency_ui.h"
#include "economy/currency/currency.h"
#include "presentation/pool/pool.h"

namespace Varnholt::Framework {

class CurrencyUIController final : public Component {
public:
    static constexpr float DISALBE_PANEL_IN_SECONDS = 5;

    // A counter that the scene has placed itself.
    struct StaticCurrencyUI {
        Framework::CurrencyType CurrencyType = Framework::CurrencyType::Coins;
        Ref<CurrencyUI> CurrencyPanel;
    };

    std::vector<StaticCurrencyUI> staticPanels;
    Template<CurrencyUI> panelObject;
    Ref<SceneObject> parentTrasnform;

    void Init(std::span<Currency> currencies);

    // Both are empty for a currency that was disabled and has no counter.
    Ref<CurrencyUI> GetCurrencyUI(CurrencyType type);
    Ref<CurrencyUI> ActivateCurrency(CurrencyType type);
    void ActivateAllExistingCurrencies();
    void RedrawCurrency(Currency& currency, int difference);
    // For as long as the bar lives.
    void DisableCurrency(CurrencyType type);

private:
    void OnDestroy() override;
    Ref<CurrencyUI> Find(CurrencyType type) const;
    Ref<CurrencyUI> AddPooledPanel(Currency& currency);
    void Register(CurrencyUI& panel, Currency& currency);

    std::unique_ptr<Pool> panelPool;
    std::map<CurrencyType, Ref<CurrencyUI>> activePanelsUI;
    std::set<CurrencyType> currenciesToHide;
};

}  // namespace Varnholt::Framework
