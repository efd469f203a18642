// The declared values and names of enumerations. Each enumeration needs its BOOST_DESCRIBE_ENUM line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/random_extensions.h"
#include "engine/serial/describe.h"

namespace Varnholt::Framework::Core {

// An enumeration whose type is known only at run time.
struct EnumTable {
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    std::vector<Member> members;  // by ascending value
    bool (*canHold)(std::int64_t value) = nullptr;

    // Reads a name, names joined by commas (combined bitwise), or any number that the enumeration can hold.
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase) const;
};

namespace EnumUtils {

template <class T>
const EnumTable& TableOf() {
    static const EnumTable table = [] {
        EnumTable built;
        for (const auto& [value, name] : Enumerators<T>())
            built.members.push_back({name, static_cast<std::int64_t>(value)});
        std::ranges::stable_sort(built.members, {}, &EnumTable::Member::value);
        built.canHold = [](std::int64_t value) {
            return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)) == value;
        };
        return built;
    }();
    return table;
}

// One entry for each declared name, by ascending value.
template <class T>
std::vector<T> GetEnumArray() {
    std::vector<T> values;
    for (const EnumTable::Member& member : TableOf<T>().members) values.push_back(static_cast<T>(member.value));
    return values;
}

template <class T>
T GetDefaultEnum() {
    return GetEnumArray<T>().at(0);
}

template <class T>
T GetRandomEnum() {
    return CoreExtensions::GetRandomItem(GetEnumArray<T>());
}

template <class T>
bool IsEnumValid(T value) {
    return std::ranges::count(GetEnumArray<T>(), value) > 0;
}

template <class T>
std::optional<T> TryParse(std::string_view text, bool ignoreCase) {
    const std::optional<std::int64_t> value = TableOf<T>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

}  // namespace EnumUtils
}  // namespace Varnholt::Framework::Core
