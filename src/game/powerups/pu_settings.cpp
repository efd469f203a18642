// A power-up's save and its price.
#include "game/powerups/pu_settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/save/save_controller.h"
#include "economy/currency/currency_controller.h"

namespace Varnholt {

void PUSettings::InitialiseSave() {
    save = SaveController::GetSaveObject<PUSave>(fmt::format("powerUp_{0}", EnumName(type)));
    if (save->Amount == PUSave::kNeverStored) save->Amount = defaultAmount;
    save->Amount = std::max(save->Amount, 0);  // only a spoiled file holds less
    if (save->PurchaseUseableVideo == PUSave::kNeverStored) save->PurchaseUseableVideo = videoPurchaseAmountUsable;
}

bool PUSettings::HasEnoughCurrency() const {
    return CurrencyController::HasAmount(currencyType, price);
}

}  // namespace Varnholt
