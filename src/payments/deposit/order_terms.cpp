/*
 * Forwards each question to a replaceable callback, testing it first, since calling an empty
 * std::function throws.
 */
#include "payments/deposit/order_terms.h"

#include "engine/base/statics.h"

namespace {

struct Terms {
    OrderTerms::OnceOnly isOnceOnly;
    OrderTerms::Quote quoteOf;
    OrderTerms::Payer hasPayer;
};
engine::Static<Terms> terms;

}  // namespace

// Replaces all three together: an empty argument clears the callback set before.
void OrderTerms::Set(OnceOnly isOnceOnly, Quote quoteOf, Payer hasPayer) {
    *terms = {std::move(isOnceOnly), std::move(quoteOf), std::move(hasPayer)};
}

bool OrderTerms::IsOnceOnly(int commodityId) {
    return terms->isOnceOnly && terms->isOnceOnly(commodityId);
}

std::optional<int> OrderTerms::QuoteOf(int commodityId) {
    return terms->quoteOf ? terms->quoteOf(commodityId) : std::nullopt;
}

// False without a callback, so PaymentAttempt::Grant then keeps a paid order that has a quote as
// pending.
bool OrderTerms::HasPayer(int commodityId) {
    return terms->hasPayer && terms->hasPayer(commodityId);
}
