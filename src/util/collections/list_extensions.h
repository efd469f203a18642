// Functions on vectors. Those that take the list by reference edit it in place; given a bad position they throw
// std::out_of_range and change nothing.
#pragma once

#include "core/extensions/random_extensions.h"
#include "util/collections/array_extension.h"
#include "util/text/text.h"

namespace Varnholt::Framework::ListExtensions {

// Keeps an argument from deciding the element type, so that a literal or a braced list converts to it.
template <class T>
using Item = std::type_identity_t<T>;

using ArrayExtension::Copy;
using ArrayExtension::IndexOf;

std::vector<Text> ToLower(Values<Text> current);
// These two ignore case.
std::vector<Text> GetContains(Values<Text> current, TextView value);
std::vector<Text> GetStartsWith(Values<Text> current, TextView value);

template <class T>
bool Exists(const std::vector<T>& current, const Item<T>& value) {
    return IndexOf(current, value) >= 0;
}

template <class T>
bool Has(const std::vector<T>& current, const Item<T>& value) {
    return Exists(current, value);
}

// A default value for a position outside the list.
template <class T>
T Get(const std::vector<T>& current, int index) {
    return CoreExtensions::IsInRange(current, index) ? current[index] : T();
}

// An `amount` of 1 gives the last element.
template <class T>
T FromEnd(const std::vector<T>& current, int amount) {
    return current.at(current.size() - amount);
}

// The first equal element, or a default value.
template <class T>
T Find(const std::vector<T>& current, const Item<T>& value) {
    return Get(current, IndexOf(current, value));
}

template <class T>
T Find(const std::vector<T>& list, auto propertySelector, const auto& value) {
    return CoreExtensions::Find(list,
                                [&](const T& element) { return std::invoke(propertySelector, element) == value; });
}

// The entries whose key contains the text.
template <class Dictionary>
auto Find(const Dictionary& dictionary, const typename Dictionary::key_type& scenario) {
    return CoreExtensions::Filter(dictionary,
                                  [&](const auto& entry) { return entry.first.find(scenario) != scenario.npos; });
}

template <class T>
std::vector<T>& DeleteAt(std::vector<T>& current, int index) {
    if (!CoreExtensions::IsInRange(current, index)) throw std::out_of_range("The index lies outside the list");
    current.erase(current.begin() + index);
    return current;
}

// Removes one element for each value.
template <class T>
std::vector<T>& Delete(std::vector<T>& current, std::vector<Item<T>> values) {
    for (const T& value : values) {
        if (const int index = IndexOf(current, value); index >= 0) DeleteAt(current, index);
    }
    return current;
}

template <class T>
std::vector<T>& Push(std::vector<T>& current, std::vector<Item<T>> values) {
    current.insert(current.end(), values.begin(), values.end());
    return current;
}

// The grown list; with `asCopy` the given one stays as it was.
template <class T, class Sequence = std::vector<T>>
std::vector<T> Extend(std::vector<T>& current, const Sequence& values, bool asCopy) {
    std::vector<T> grown = ArrayExtension::Concat(current, values);
    if (!asCopy) current = grown;
    return grown;
}

template <class T>
std::vector<T>& Unshift(std::vector<T>& current, Item<T> element) {
    current.insert(current.begin(), std::move(element));
    return current;
}

template <class T>
std::vector<T>& Prepend(std::vector<T>& current, Item<T> element) {
    return Unshift(current, std::move(element));
}

template <class T>
std::vector<T>& Overwrite(std::vector<T>& current, std::vector<Item<T>> values) {
    return current = std::move(values);
}

// Deletes the values when the list has any of them, and otherwise becomes them.
template <class T>
std::vector<T>& OverwriteToggle(std::vector<T>& current, const std::vector<Item<T>>& values) {
    return ArrayExtension::Has(current, values) ? Delete(current, values) : Overwrite(current, values);
}

template <class T>
decltype(auto) AddNew(std::vector<T>& current) {
    return current.emplace_back(NewElement<T>());
}

// Appends the value unless it is there already.
template <class T>
T AddNew(std::vector<T>& current, Item<T> value) {
    if (!Exists(current, value)) current.push_back(value);
    return value;
}

// Makes the value the last element, moving it there when it is present.
template <class T>
T AppendNew(std::vector<T>& current, Item<T> value) {
    Delete(current, {value}).push_back(value);
    return value;
}

template <class T>
T Toggle(std::vector<T>& current, Item<T> value) {
    if (Exists(current, value)) {
        Delete(current, {value});
    } else {
        current.push_back(value);
    }
    return value;
}

// Each added element is a new one of its own.
template <class T>
std::vector<T>& Resize(std::vector<T>& current, int size) {
    if (size < 0) throw std::out_of_range("A negative size");
    while (std::ssize(current) < size) AddNew(current);
    current.resize(size);
    return current;
}

// Grows the list to reach the position.
template <class T>
std::vector<T>& Set(std::vector<T>& current, int index, Item<T> value) {
    while (std::ssize(current) <= index) AddNew(current);
    CoreExtensions::ElementAt(current, index) = std::move(value);
    return current;
}

// The element at `index` ends up at `newIndex`.
template <class T>
void Move(std::vector<T>& current, int index, int newIndex) {
    if (!CoreExtensions::IsInRange(current, newIndex)) throw std::out_of_range("The index lies outside the list");
    T element = std::move(CoreExtensions::ElementAt(current, index));
    DeleteAt(current, index);
    current.insert(current.begin() + newIndex, std::move(element));
}

template <class T>
std::vector<T>& Order(std::vector<T>& current) {
    std::stable_sort(current.begin(), current.end());
    return current;
}

// Draws a number in [0, n) from a freshly seeded generator of its own, leaving the engine's sequence alone.
std::function<int(int)> NewIndexGenerator();

// A shuffled copy.
template <class T>
std::vector<T> Shuffle(std::vector<T> current) {
    CoreExtensions::Shuffle(current, NewIndexGenerator());
    return current;
}

// Throws std::out_of_range for an empty list.
template <class T>
T TakeRandom(const std::vector<T>& current) {
    return Shuffle(current).at(0);
}

// The sizes of `size` near-equal parts, the larger ones first. Only an empty list divides into 0 parts.
template <class T>
std::vector<int> DivideSize(const std::vector<T>& current, int size) {
    if (size < 0 || (size == 0 && !current.empty())) throw std::out_of_range("The list has no such division");
    std::vector<int> sizes(size);
    for (std::size_t i = 0; i < current.size(); ++i) ++sizes[i % size];
    return sizes;
}

template <class T>
std::vector<std::vector<T>> DivideInto(const std::vector<T>& current, int amount) {
    std::vector<std::vector<T>> parts;
    int start = 0;
    for (const int size : DivideSize(current, amount)) {
        parts.push_back(CoreExtensions::SubArray(current, start, size));
        start += size;
    }
    return parts;
}

// As many parts as can each have at least `amount` elements.
template <class T>
std::vector<std::vector<T>> DivideEvery(const std::vector<T>& current, int amount) {
    return DivideInto(current, amount == 0 ? 0 : static_cast<int>(current.size()) / amount);
}

}  // namespace Varnholt::Framework::ListExtensions
