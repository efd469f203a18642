// Random picks from lists, drawn from the engine's shared generator.
#pragma once

#include <numeric>

#include "core/extensions/collection_extensions.h"
#include "engine/base/random.h"

namespace Varnholt::Framework::Core {
namespace CoreExtensions {

inline int RandomIndexBelow(int count) {
    return Random::Range(0, count);
}

// Throws std::out_of_range for an empty list.
template <class List>
decltype(auto) GetRandomItem(List&& list) {
    const int index = RandomIndexBelow(static_cast<int>(std::size(list)));
    return ElementAt(std::forward<List>(list), index);
}

template <class List>
decltype(auto) GetByIndexOrRandom(List&& list, int index) {
    if (!IsInRange(list, index)) return GetRandomItem(std::forward<List>(list));
    return ElementAt(std::forward<List>(list), index);
}

// In place. `drawBelow(n)` answers a number in [0, n).
template <class Draw = int (*)(int)>
void Shuffle(auto& list, Draw drawBelow = RandomIndexBelow) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::iter_swap(std::begin(list) + drawBelow(count), std::begin(list) + (count - 1));
    }
}

// A random one of the matches, or a default value. No element is tested twice.
template <class List>
ElementOf<List> FindRandomOrder(const List& list, auto predicate) {
    std::vector<int> unvisited(std::size(list));
    std::iota(unvisited.begin(), unvisited.end(), 0);
    while (!unvisited.empty()) {
        const auto drawn = unvisited.begin() + RandomIndexBelow(static_cast<int>(unvisited.size()));
        if (predicate(list[*drawn])) return list[*drawn];
        unvisited.erase(drawn);
    }
    return ElementOf<List>();
}

// Distinct positions in the order drawn. Throws std::invalid_argument when the list is shorter than `count`.
std::vector<int> GetUniqueRandomObjectIDs(const auto& list, int count) {
    if (count < 0 || count > std::ssize(list)) throw std::invalid_argument("The list has no such number of items");
    std::vector<int> drawn;
    while (std::ssize(drawn) < count) {
        const int index = RandomIndexBelow(static_cast<int>(std::size(list)));
        if (IndexOf(drawn, index) < 0) drawn.push_back(index);
    }
    return drawn;
}

auto GetUniqueRandomObjects(const auto& list, int count) {
    return Convert(GetUniqueRandomObjectIDs(list, count), [&](int index) { return list[index]; });
}

// +1 or -1, not the value with that sign: +1 when a random fraction of the value is below 0.5.
template <class Number>
Number SetRandomSign(Number value) {
    return Random::Range(0.0f, 1.0f) * value < 0.5f ? 1 : -1;
}

}  // namespace CoreExtensions

namespace ExtendedRandom {

inline bool TrueFalse() {
    return Random::Range(0, 2) == 0;
}

}  // namespace ExtendedRandom
}  // namespace Varnholt::Framework::Core
