// What the deposit module needs to know of a product and only the purchase facade knows: whether it is had once, so
// that paying for it twice would wrong the player, and what an order of it pays where that may change before the
// order is paid, as the piggy bank's coins do. The facade sets them. Without it every product is sold as often as it
// is paid for, and pays what its commodity says.
#pragma once

#include <functional>
#include <optional>

class OrderTerms {
public:
    using OnceOnly = std::function<bool(int commodityId)>;
    using Quote = std::function<std::optional<int>(int commodityId)>;
    using Payer = std::function<bool(int commodityId)>;

    static void Set(OnceOnly isOnceOnly, Quote quoteOf, Payer hasPayer);
    static bool IsOnceOnly(int commodityId);
    // What an order opened now pays; nothing for a product that pays what its commodity says.
    static std::optional<int> QuoteOf(int commodityId);
    // Whether a grant of a quoted order would be paid out now: its product's payer is there.
    static bool HasPayer(int commodityId);
};
