// The top bar's coin counter and lives indicator.
#pragma once

#include "economy/counters/currency_ui_panel_simple.h"
#include "economy/lives/lives_indicator.h"
#include "scenes/kit/layout.h"

namespace Varnholt {

// The same on every screen, so that the counters stay put from one to the next.
inline const kit::Place kCoinCounterPlace = kit::TopLeft({195, -108}, {270, 88});
inline const kit::Place kLivesIndicatorPlace = kit::TopLeft({604, -108}, {350, 88});
// In a level the title holds the middle of the top bar, so the lives sit below the coins, left of the stars.
inline const kit::Place kGameLivesIndicatorPlace = kit::TopLeft({60 + 295 / 2.f, -240}, {295, 72});

// With `opensStore` it grows to the right by a small plus, and a tap on it (the button "AddCoins") opens the store.
Ref<CurrencyUIPanelSimple> BuildCoinCounter(SceneObject& parent, const kit::Place& place = kCoinCounterPlace,
                                            bool opensStore = false);
// Its button is "AddLives".
Ref<LivesIndicator> BuildLivesIndicator(SceneObject& parent, const kit::Place& place = kLivesIndicatorPlace);

}  // namespace Varnholt
