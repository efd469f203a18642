/*
 * Sets up a currency's inline icon and reward preview, and formats its balance.
 */
#include "economy/currency/currency.h"

#include "economy/currency/currency_helper.h"
#include "economy/currency/currency_reward_preview_settings.h"
#include "engine/text/rich_text.h"

namespace Varnholt::Framework {

// CurrencyController calls this before it binds the save, so Amount can't be read here.
void Currency::Init() {
    if (icon) RegisterTextSprite(EnumName(currencyType), icon);
    if (previewSettings) previewSettings->Init(*this);
}

std::string Currency::AmountFormatted() const {
    return CurrencyHelper::Format(Amount());
}

}  // namespace Varnholt::Framework
