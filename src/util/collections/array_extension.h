// Functions on arrays. They return an edited copy, as a vector; only Fill works in place.
// A position outside the array throws std::out_of_range.
#pragma once

#include "core/extensions/collection_extensions.h"
#include "core/reflection/type_kinds.h"
#include "core/utils/unicode.h"
#include "engine/serial/describe.h"
#include "util/collections/new_element.h"
#include "util/values.h"

namespace Varnholt::Framework::ArrayExtension {

using CoreExtensions::Find;

// The position of the value, or -1.
template <class Array, class Value>
int IndexOf(const Array& current, const Value& value) {
    return CoreExtensions::IndexOf(current, value);
}

// Among texts, an enumeration value is looked for by its name.
template <class Array, class Enum>
requires std::is_enum_v<Enum> && TypeKinds::AnyText<ElementOf<Array>>
int IndexOf(const Array& current, const Enum& enumerable) {
    if constexpr (std::same_as<ElementOf<Array>, std::u16string>) {
        return CoreExtensions::IndexOf(current, ToUtf16(EnumName(enumerable)));
    } else {
        return CoreExtensions::IndexOf(current, EnumName(enumerable));
    }
}

auto Copy(const auto& current) {
    return CoreExtensions::MakeCopy(current);
}

template <class Array, class Other = Values<ElementOf<Array>>>
auto Concat(const Array& current, const Other& other) {
    auto joined = Copy(current);
    joined.insert(joined.end(), std::begin(other), std::end(other));
    return joined;
}

// Whether the two have an element in common.
template <class Array, class Other = Values<ElementOf<Array>>>
bool Has(const Array& current, const Other& other) {
    return std::ranges::find_first_of(current, other) != std::end(current);
}

bool Exists(const auto& current, auto predicate) {
    return CoreExtensions::Has(current, predicate);
}

template <class Array>
std::vector<ElementOf<Array>> Clear(const Array&) {
    return {};
}

template <class Array>
auto Add(const Array& current, const ElementOf<Array>& element) {
    return Concat(current, std::initializer_list<ElementOf<Array>>{element});
}

template <class Array>
auto Append(const Array& current, const ElementOf<Array>& element) {
    return Add(current, element);
}

template <class Array>
auto Prepend(const Array& current, const ElementOf<Array>& element) {
    return Concat(std::vector(1, element), current);
}

template <class Array>
auto AddNew(const Array& current) {
    return Add(current, NewElement<ElementOf<Array>>());
}

// Adds the element unless it is there already.
template <class Array>
auto AddNew(const Array& current, const ElementOf<Array>& element) {
    return IndexOf(current, element) >= 0 ? Copy(current) : Add(current, element);
}

auto RemoveAt(const auto& current, int index) {
    if (!CoreExtensions::IsInRange(current, index)) throw std::out_of_range("The index lies outside the array");
    auto rest = Copy(current);
    rest.erase(rest.begin() + index);
    return rest;
}

// Without the first equal element.
template <class Array>
auto Remove(const Array& current, const ElementOf<Array>& value) {
    const int index = IndexOf(current, value);
    return index < 0 ? Copy(current) : RemoveAt(current, index);
}

template <class Array>
auto RemoveAll(const Array& current, const ElementOf<Array>& value) {
    return CoreExtensions::Remove(current, value);
}

// Cut short, or padded with default values.
auto Resize(const auto& current, int newSize) {
    if (newSize < 0) throw std::out_of_range("A negative size");
    auto resized = Copy(current);
    resized.resize(newSize);
    return resized;
}

auto GetRange(const auto& array, int startIndex, int length) {
    return CoreExtensions::SubArray(array, startIndex, length);
}

auto GetRange(const auto& array, int startIndex) {
    return GetRange(array, startIndex, static_cast<int>(std::ssize(array) - startIndex));
}

// A two-dimensional array is an array of rows of equal length.

// Gives every cell a new element of its own.
template <class Grid>
Grid& Fill(Grid& current) {
    for (auto& row : current) std::ranges::generate(row, NewElement<ElementOf<ElementOf<Grid>>>);
    return current;
}

bool Any(const auto& current, auto method) {
    return Exists(current, [&](const auto& row) { return Exists(row, std::ref(method)); });
}

// Column by column.
template <class Grid>
auto Flatten(const Grid& current) {
    std::vector<ElementOf<ElementOf<Grid>>> cells;
    const int columns = std::empty(current) ? 0 : static_cast<int>(std::size(current[0]));
    for (int column = 0; column < columns; ++column) {
        for (const auto& row : current) cells.push_back(CoreExtensions::ElementAt(row, column));
    }
    return cells;
}

}  // namespace Varnholt::Framework::ArrayExtension
