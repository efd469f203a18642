/*
 * Holds the list functions that need no template: text conversions and filters that return new
 * vectors, and the source of random indices behind Shuffle.
 */
#include "util/collections/list_extensions.h"

#include <random>

#include "util/text/culture.h"
#include "util/text/string_search.h"

namespace Varnholt::Framework::ListExtensions {

std::vector<Text> ToLower(Values<Text> current) {
    return CoreExtensions::Convert(current, Culture::ToLower);
}

std::vector<Text> GetContains(Values<Text> current, TextView value) {
    return CoreExtensions::Filter(current,
                                  [&](TextView element) { return StringExtension::Contains(element, value, false); });
}

std::vector<Text> GetStartsWith(Values<Text> current, TextView value) {
    return CoreExtensions::Filter(current,
                                  [&](TextView element) { return StringExtension::StartsWith(element, value, true); });
}

// The generator lives inside the returned function and advances with each call, while a copy of
// the function repeats the same draws from there on. The count must be at least 1; 52 gives 0 to
// 51.
std::function<int(int)> NewIndexGenerator() {
    return [generator = std::mt19937(std::random_device()())](int count) mutable {
        return std::uniform_int_distribution(0, count - 1)(generator);
    };
}

}  // namespace Varnholt::Framework::ListExtensions
