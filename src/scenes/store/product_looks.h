// What each product is called on screen, and its picture.
#pragma once

#include <string>

#include "payments/purchases/product_key_type.h"

namespace Varnholt {

struct ProductLook {
    std::string title;
    std::string_view art;
};

// A product without a name of its own goes by its coins: "3,000 coins".
ProductLook LookOf(ProductKeyType key);
std::string CoinsOf(ProductKeyType key);  // "3,000"

}  // namespace Varnholt
