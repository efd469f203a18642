/*
 * Looks up a commodity's extras by key, with 0 for a missing one.
 */
#include "payments/module/commodity.h"

#include <algorithm>
#include <climits>

namespace NetWork {

double Commodity::Extra(const std::string& key) const {
    return extra_items.contains(key) ? extra_items.at(key) : 0;
}

int Commodity::WholeExtra(const std::string& key) const {
    // Clamped first, since casting a double beyond int's range is undefined: 3e9 gives 2147483647.
    // Fractions are cut, so 12.9 gives 12.
    return static_cast<int>(std::clamp<double>(Extra(key), INT_MIN, INT_MAX));
}

}  // namespace NetWork
