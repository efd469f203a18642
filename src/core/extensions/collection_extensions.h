// Small functions on arrays, lists and dictionaries. A position outside a list throws std::out_of_range.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

namespace CoreExtensions {

template <std::ranges::range List>
std::vector<ElementOf<List>> MakeCopy(const List& list) {
    return std::vector<ElementOf<List>>(std::begin(list), std::end(list));
}

bool IsInRange(const std::ranges::sized_range auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

bool IsLast(const std::ranges::sized_range auto& list, int index) {
    return index == std::ssize(list) - 1;
}

// Takes a list, or a pointer or optional that may hold one.
template <class List>
bool IsNullOrEmpty(const List& list) {
    if constexpr (std::ranges::range<List>) {
        return std::empty(list);
    } else {
        return !list || std::empty(*list);
    }
}

// Unlike `at`, this takes an int and works on spans and plain arrays too.
template <class List>
decltype(auto) ElementAt(List&& list, int index) {
    if (!IsInRange(list, index)) throw std::out_of_range("The index lies outside the list");
    if constexpr (std::is_lvalue_reference_v<List>) {
        return list[index];
    } else {
        return ElementOf<List>(list[index]);
    }
}

template <class List>
decltype(auto) Last(List&& list) {
    const int index = static_cast<int>(std::size(list)) - 1;
    return ElementAt(std::forward<List>(list), index);
}

// The sum has the selector's result type.
template <class List, class Selector>
auto Sum(const List& list, Selector selector) {
    std::remove_cvref_t<std::invoke_result_t<Selector, const ElementOf<List>&>> sum = 0;
    for (const auto& element : list) sum += std::invoke(selector, element);
    return sum;
}

template <class List, class Converter>
auto Convert(const List& list, Converter converter) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Converter, const ElementOf<List>&>>> converted;
    for (const auto& element : list) converted.push_back(std::invoke(converter, element));
    return converted;
}

bool Has(const auto& list, auto predicate) {
    return std::ranges::any_of(list, predicate);
}

// The first match, or a default value.
template <class List>
ElementOf<List> Find(const List& list, auto predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::end(list) ? ElementOf<List>() : ElementOf<List>(*found);
}

template <class List>
std::vector<ElementOf<List>> Filter(const List& list, auto predicate) {
    std::vector<ElementOf<List>> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), predicate);
    return kept;
}

void ForEach(auto&& list, auto action) {
    for (auto&& element : list) action(element);
}

// -1 when the list lacks the item.
int IndexOf(const auto& list, const auto& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

// A new list without any element equal to the item.
auto Remove(const auto& list, const auto& item) {
    return Filter(list, [&](const auto& element) { return element != item; });
}

template <class List>
std::vector<ElementOf<List>> SubArray(const List& list, int index, int length) {
    if (index < 0 || length < 0 || length > std::ranges::distance(list) - index) {
        throw std::out_of_range("The range lies outside the list");
    }
    const auto first = std::next(std::begin(list), index);
    return std::vector<ElementOf<List>>(first, std::next(first, length));
}

auto DropLast(const auto& list, int amount) {
    return SubArray(list, 0, static_cast<int>(std::max<std::ptrdiff_t>(std::ranges::distance(list) - amount, 0)));
}

// Sorted copies, by ascending and by descending key.
auto Sort(const auto& list, auto keySelector) {
    auto sorted = MakeCopy(list);
    std::ranges::stable_sort(sorted, std::less(), keySelector);
    return sorted;
}

auto SortRevese(const auto& list, auto keySelector) {
    auto sorted = MakeCopy(list);
    std::ranges::stable_sort(sorted, std::greater(), keySelector);
    return sorted;
}

bool ArraysEqual(const auto& a, const auto& b) {
    return std::ranges::equal(a, b);
}

// For pointers or optionals that may hold a list: two absent lists are equal.
bool SafeSequenceEqual(const auto& a, const auto& b) {
    return a && b ? ArraysEqual(*a, *b) : !a && !b;
}

// Logs a line for each element.
void Display(const auto& list, auto toText) {
    for (const auto& element : list) Log::Info(toText(element));
}

// A missing key counts as 0. Returns the new value.
template <class Dictionary>
auto AddOrAdjust(Dictionary& dictionary, const typename Dictionary::key_type& key,
                 typename Dictionary::mapped_type amount) {
    return dictionary[key] += amount;
}

template <class Dictionary>
auto AddOrSet(Dictionary& dictionary, const typename Dictionary::key_type& key,
              typename Dictionary::mapped_type value) {
    return dictionary[key] = std::move(value);
}

void ForEachKey(const auto& dictionary, auto action) {
    for (const auto& entry : dictionary) action(entry.first);
}

void ForEachValue(auto&& dictionary, auto action) {
    for (auto& entry : dictionary) action(entry.second);
}

}  // namespace CoreExtensions
}  // namespace Varnholt::Framework::Core
