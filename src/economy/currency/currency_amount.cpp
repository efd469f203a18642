/*
 * Passes a price or payout on to CurrencyController for the balance and to CurrencyHelper for the
 * short text, and holds no balance itself.
 */
#include "economy/currency/currency_amount.h"

#include <fmt/core.h>

#include "economy/currency/currency_controller.h"
#include "economy/currency/currency_helper.h"

namespace Varnholt::Framework {

Currency& CurrencyAmount::Currency() const {
    return CurrencyController::GetCurrency(currencyType);
}

std::string CurrencyAmount::FormattedPrice() const {
    return CurrencyHelper::Format(amount);
}

// The sprite is named by the enum name, as Currency::Init registers it. An amount of 1500 stays
// 1500 here, while FormattedPrice gives 1.5K.
std::string CurrencyAmount::GetTextWithIcon() const {
    return fmt::format(TEXT_FORMAT, EnumName(currencyType), amount);
}

bool CurrencyAmount::EnoughMoneyOnBalance() const {
    return CurrencyController::HasAmount(currencyType, amount);
}

void CurrencyAmount::SubstractFromBalance(std::string_view sink) const {
    CurrencyController::Substract(currencyType, amount, sink);
}

void CurrencyAmount::AddToBalance(std::string_view source) const {
    CurrencyController::Add(currencyType, amount, source);
}

}  // namespace Varnholt::Framework
