// IEnumerableExtensions: functions on any sequence. None changes its input, and every result is a new vector.
#pragma once

#include <cstdint>
#include <limits>

#include "core/extensions/collection_extensions.h"
#include "util/convert/convert_object.h"
#include "util/text/text.h"

namespace Varnholt::Framework::IEnumerableExtensions {

template <class Sequence>
concept NotOfTexts = !std::same_as<ElementOf<Sequence>, Text>;

template <class Sequence>
using ValuesFor = Values<ElementOf<Sequence>>;

// Whether an element equals the key; `ignoreCase` lower-cases both in the device's culture.
bool Contains(Values<Text> current, TextView key, bool ignoreCase);
bool ContainsAny(Values<Text> current, bool ignoreCase, Values<Text> keys);
// Ignores case.
bool ContainsAny(Values<Text> current, Values<Text> keys);
Text Join(Values<Text> current, TextView separator);
// The elements equal to `text`, or, when it has a "*" anywhere, those that contain the rest of it.
std::vector<Text> Filter(Values<Text> current, TextView text);
std::vector<Text> Replace(Values<Text> current, TextView replace, TextView with, bool ignoreCase);
std::vector<Text> AddSuffix(Values<Text> current, TextView suffix);
std::vector<Text> Trim(Values<Text> current, TextView values);
std::vector<Text> ToTitleCase(Values<Text> current);
std::vector<Text> ToCamelCase(Values<Text> current);
std::vector<Text> ToPascalCase(Values<Text> current);

// Truncated towards zero; 0 for an empty sequence.
std::int16_t Average(Values<std::int16_t> current);

template <class Sequence>
requires std::floating_point<ElementOf<Sequence>> ElementOf<Sequence> FirstOrNaN(const Sequence& current) {
    return std::ranges::empty(current) ? std::numeric_limits<ElementOf<Sequence>>::quiet_NaN() : *std::begin(current);
}

using CoreExtensions::ForEach;

// A dictionary's is the pair of its key and value; null for a sequence that is neither an array nor generic.
const Type* GetElementType(const auto& current) {
    const Type& type = Refer(current).GetType();
    if (type.isArray || (type.isKeyed && type.genericDefinition)) return &type.elementType();
    return type.genericArguments.empty() ? nullptr : &type.genericArguments.front()();
}

namespace detail {

auto OccursIn(const auto& sequence) {
    return [&sequence](const auto& value) { return CoreExtensions::IndexOf(sequence, value) >= 0; };
}

auto MatchedIn(const auto& sequence, auto method) {
    return [&sequence, method](const auto& value) {
        return std::ranges::any_of(sequence, [&](const auto& element) { return method(element, value); });
    };
}

int CountOf(const auto& sequence) {
    return static_cast<int>(std::ranges::distance(sequence));
}

}  // namespace detail

template <class Sequence, class Other = ValuesFor<Sequence>>
bool ContainsAll(const Sequence& current, const Other& values) {
    return std::ranges::all_of(values, detail::OccursIn(current));
}

template <class Sequence, class Other = ValuesFor<Sequence>>
bool HasAll(const Sequence& current, const Other& values) {
    return ContainsAll(current, values);
}

// Compares exactly, texts too.
template <class Sequence, class Other = ValuesFor<Sequence>>
bool HasAny(const Sequence& current, const Other& values) {
    return std::ranges::any_of(values, detail::OccursIn(current));
}

template <NotOfTexts Sequence, class Other = ValuesFor<Sequence>>
bool ContainsAny(const Sequence& current, const Other& values) {
    return HasAny(current, values);
}

// `method(element, value)` says whether the two match.
bool ContainsAll(const auto& current, const std::ranges::range auto& values, auto method) {
    return std::ranges::all_of(values, detail::MatchedIn(current, method));
}

bool ContainsAny(const auto& current, const std::ranges::range auto& values, auto method) {
    return std::ranges::any_of(values, detail::MatchedIn(current, method));
}

// Whether at least `amount` of the values occur; a value given twice counts twice.
template <class Sequence>
bool ContainsAmount(const Sequence& current, int amount, ValuesFor<Sequence> values) {
    return std::ranges::count_if(values, detail::OccursIn(current)) >= amount;
}

// "[1,2,3]".
Text Display(const auto& current) {
    Text text = u"[";
    for (const auto& element : current) text += ConvertObject::ToText(Refer(element)) + u',';
    text.erase(text.find_last_not_of(u',') + 1);
    return text + u']';
}

// Writes a line for each element to the standard output.
void Print(const auto& current, char16_t marker) {
    for (const auto& element : current) {
        fmt::print("{}\n", ToUtf8(Text{marker, u' '} + ConvertObject::ToText(Refer(element))));
    }
}

// In order of first occurrence.
template <class Sequence>
std::vector<ElementOf<Sequence>> Unique(const Sequence& current) {
    std::vector<ElementOf<Sequence>> kept;
    std::ranges::copy_if(current, std::back_inserter(kept), std::not_fn(detail::OccursIn(kept)));
    return kept;
}

// The elements that only one of the two has, those of `current` first.
template <class Sequence, class Other = ValuesFor<Sequence>>
auto Unique(const Sequence& current, const Other& other) {
    auto kept = CoreExtensions::Filter(current, std::not_fn(detail::OccursIn(other)));
    std::ranges::copy_if(other, std::back_inserter(kept), std::not_fn(detail::OccursIn(current)));
    return Unique(kept);
}

template <class Sequence, class Other = ValuesFor<Sequence>>
auto Diff(const Sequence& current, const Other& other) {
    return Unique(current, other);
}

template <class Sequence>
auto Unshift(const Sequence& current, const ElementOf<Sequence>& item) {
    std::vector<ElementOf<Sequence>> list(1, item);
    std::ranges::copy(current, std::back_inserter(list));
    return list;
}

auto ReverseOrder(const auto& current) {
    auto list = CoreExtensions::MakeCopy(current);
    std::reverse(list.begin(), list.end());
    return list;
}

auto Order(const auto& current) {
    return CoreExtensions::Sort(current, std::identity());
}

// The positions of the elements that match.
std::vector<int> Indexes(const auto& collection, auto method) {
    std::vector<int> positions;
    int position = 0;
    for (const auto& element : collection) {
        if (method(element)) positions.push_back(position);
        ++position;
    }
    return positions;
}

// Calls `method(other[i], element i)` until either runs out.
void Map(const auto& current, auto&& other, auto method) {
    auto target = std::begin(other);
    for (const auto& element : current) {
        if (target == std::end(other)) return;
        method(*target++, element);
    }
}

auto If(const auto& current, auto comparer) {
    return CoreExtensions::Filter(current, comparer);
}

// Passes each position, not the element.
void For(const auto& current, auto executor) {
    for (int i = 0, count = detail::CountOf(current); i < count; ++i) executor(i);
}

auto SelectFor(const auto& current, auto executor) {
    using ReturnType = std::remove_cvref_t<decltype(executor(0))>;
    std::vector<ReturnType> results;
    For(current, [&](int i) { results.push_back(executor(i)); });
    return results;
}

// Calls `executor(current[i], assigner[i])`; throws std::out_of_range on reaching the end of a shorter `assigner`.
void Assign(auto&& current, const auto& assigner, auto executor) {
    For(current, [&](int i) { executor(current[i], CoreExtensions::ElementAt(assigner, i)); });
}

// Positions outside the sequence are skipped.
template <class Sequence>
std::vector<ElementOf<Sequence>> SelectMultiple(const Sequence& current, Values<int> indices) {
    const int count = detail::CountOf(current);
    std::vector<ElementOf<Sequence>> selected;
    for (const int index : indices) {
        if (index >= 0 && index < count) selected.push_back(*std::next(std::begin(current), index));
    }
    return selected;
}

auto SkipRight(const auto& current, int amount) {
    return CoreExtensions::DropLast(current, std::max(amount, 0));
}

auto SkipLast(const auto& current) {
    return SkipRight(current, 1);
}

auto TakeRight(const auto& current, int amount) {
    const int count = detail::CountOf(current);
    const int taken = std::clamp(amount, 0, count);
    return CoreExtensions::SubArray(current, count - taken, taken);
}

}  // namespace Varnholt::Framework::IEnumerableExtensions
