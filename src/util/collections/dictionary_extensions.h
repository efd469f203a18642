// IDictionaryExtension: functions on std::map and its like. "First" and "in order" follow the dictionary's own
// order. Those that return a reference to the dictionary edit it in place.
#pragma once

#include <map>

#include "util/collections/list_extensions.h"
#include "util/collections/sequence_extensions.h"
#include "util/reflection/object_extensions.h"

namespace Varnholt::Framework::IDictionaryExtension {

template <class Dictionary>
using Key = typename Dictionary::key_type;
template <class Dictionary>
using Value = typename Dictionary::mapped_type;

// `ignoreCase` lower-cases both sides in the device's culture.
bool ContainsKey(const auto& current, TextView value, bool ignoreCase) {
    const auto keys =
        CoreExtensions::Convert(current, [](const auto& entry) { return ConvertObject::ToText(Refer(entry.first)); });
    return IEnumerableExtensions::Contains(keys, value, ignoreCase);
}

const Type& GetKeyType(const auto& current) {
    return TypeExtensions::GetKeyType(ObjectExtensions::AsType(current));
}

const Type& GetValueType(const auto& current) {
    return TypeExtensions::GetValueType(ObjectExtensions::AsType(current));
}

template <class Dictionary>
bool Has(const Dictionary& current, const Key<Dictionary>& value) {
    return current.contains(value);
}

bool Exists(const auto& current, auto method) {
    return CoreExtensions::Has(current, method);
}

template <class Dictionary>
Value<Dictionary> Get(const Dictionary& current, const Key<Dictionary>& key, const Value<Dictionary>& value) {
    const auto found = current.find(key);
    return found == current.end() ? value : found->second;
}

template <class Dictionary>
Value<Dictionary> TryGet(const Dictionary& current, const Key<Dictionary>& key) {
    return Get(current, key, Value<Dictionary>());
}

// The key of the first entry with that value, or a default key.
template <class Dictionary>
Key<Dictionary> GetKey(const Dictionary& current, const Value<Dictionary>& value) {
    return CoreExtensions::Find(current, [&](const auto& entry) { return entry.second == value; }).first;
}

// A default value when no entry matches.
auto FirstValue(const auto& current, auto method) {
    return CoreExtensions::Find(current, method).second;
}

auto FirstValue(const auto& current) {
    return FirstValue(current, [](const auto&) { return true; });
}

float FirstOrNaN(const auto& current) {
    return current.empty() ? std::numeric_limits<float>::quiet_NaN() : FirstValue(current);
}

// The value under the key; `value` is stored there first when the key is absent.
template <class Dictionary>
Value<Dictionary>& AddNew(Dictionary& current, const Key<Dictionary>& key, Value<Dictionary> value) {
    return current.try_emplace(key, std::move(value)).first->second;
}

template <class Dictionary>
Value<Dictionary>& AddNew(Dictionary& current, const Key<Dictionary>& key) {
    return Has(current, key) ? current.at(key) : AddNew(current, key, NewElement<Value<Dictionary>>());
}

// For keys that are lists, which compare by their contents.
template <class Dictionary>
requires std::ranges::range<Key<Dictionary>> Value<Dictionary>
&AddNewSequence(Dictionary& current, const Key<Dictionary>& key) {
    return AddNew(current, key);
}

template <class Dictionary>
Dictionary Copy(const Dictionary& current) {
    return current;
}

// Where both have a key, `other` wins.
template <class Dictionary>
Dictionary& Merge(Dictionary& current, const Dictionary& other) {
    for (const auto& [key, value] : other) current.insert_or_assign(key, value);
    return current;
}

template <class Dictionary>
Dictionary& Remove(Dictionary& current, auto method) {
    erase_if(current, method);
    return current;
}

template <class Dictionary>
Dictionary& RemoveValue(Dictionary& current, Value<Dictionary> value) {
    return Remove(current, [&](const auto& entry) { return entry.second == value; });
}

template <class Dictionary>
Dictionary& RemoveDefault(Dictionary& current) {
    return RemoveValue(current, Value<Dictionary>());
}

template <class Dictionary>
Dictionary& DefaultValues(Dictionary& current) {
    for (auto& entry : current) entry.second = Value<Dictionary>();
    return current;
}

// The i-th key gets `values[i]`; throws std::out_of_range when the values run out.
template <class Dictionary>
Dictionary& SetValues(Dictionary& current, const std::vector<Value<Dictionary>>& values) {
    std::size_t next = 0;
    for (auto& entry : current) entry.second = values.at(next++);
    return current;
}

// The entries of `other` that are new, or whose value is of a value type and differs. Changed texts, lists and
// objects are not reported, nor is a value that has become absent.
template <class Dictionary>
Dictionary Difference(const Dictionary& current, Dictionary other) {
    Remove(other, [&](const auto& entry) {
        const auto before = current.find(entry.first);
        if (before == current.end()) return false;
        return !ObjectExtensions::IsValueType(entry.second) || Refer(entry.second) == Refer(before->second);
    });
    return other;
}

// The entries whose key contains the text.
template <class Dictionary>
Dictionary GetContains(const Dictionary& current, const Key<Dictionary>& value) {
    const auto entries = ListExtensions::Find(current, value);
    return Dictionary(entries.begin(), entries.end());
}

template <class Dictionary>
Dictionary AddPrefix(const Dictionary& current, const Key<Dictionary>& prefix) {
    Dictionary renamed;
    for (const auto& [key, value] : current) renamed.emplace(prefix + key, value);
    return renamed;
}

// Where two entries get the same new key, the later one stays.
auto Remap(const auto& current, auto keyMethod, auto valueMethod) {
    using TargetKey = std::decay_t<decltype(keyMethod(*current.begin()))>;
    using TargetValue = std::decay_t<decltype(valueMethod(*current.begin()))>;
    std::map<TargetKey, TargetValue> remapped;
    for (const auto& entry : current) remapped.insert_or_assign(keyMethod(entry), valueMethod(entry));
    return remapped;
}

}  // namespace Varnholt::Framework::IDictionaryExtension
