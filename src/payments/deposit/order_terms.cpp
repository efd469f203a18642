#include "payments/deposit/order_terms.h"

#include "engine/base/statics.h"

namespace {

struct Terms {
    OrderTerms::OnceOnly isOnceOnly;
    OrderTerms::Quote quoteOf;
};
engine::Static<Terms> terms;

}  // namespace

void OrderTerms::Set(OnceOnly isOnceOnly, Quote quoteOf) {
    *terms = {std::move(isOnceOnly), std::move(quoteOf)};
}

bool OrderTerms::IsOnceOnly(int commodityId) {
    return terms->isOnceOnly && terms->isOnceOnly(commodityId);
}

std::optional<int> OrderTerms::QuoteOf(int commodityId) {
    return terms->quoteOf ? terms->quoteOf(commodityId) : std::nullopt;
}
