// An amount of a currency: a price or a payout.
#pragma once

#include <string>
#include <string_view>

#include "economy/currency/currency_type.h"

namespace Varnholt::Framework {

class Currency;

struct CurrencyAmount {
    static constexpr std::string_view TEXT_FORMAT = "<sprite name={0}>{1}";

    CurrencyType currencyType = CurrencyType::Coins;
    int amount = 0;

    Framework::Currency& Currency() const;
    std::string FormattedPrice() const;
    std::string GetTextWithIcon() const;  // rich text, with the amount in full

    bool EnoughMoneyOnBalance() const;
    void SubstractFromBalance(std::string_view sink) const;
    void AddToBalance(std::string_view source) const;
};
BOOST_DESCRIBE_STRUCT(CurrencyAmount, (), (currencyType, amount))

}  // namespace Varnholt::Framework
