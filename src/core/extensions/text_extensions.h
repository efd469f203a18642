// Small functions on UTF-8 text and on dictionaries of texts.
#pragma once

#include <string>
#include <string_view>

#include "core/utils/enum_utils.h"

namespace Varnholt::Framework::Core::CoreExtensions {

// "playerScore" becomes "player Score".
std::string AddSpaces(std::string_view text);

// From the first "[" to the last "]" that no ")" separates from it. Throws std::invalid_argument without one.
std::string FindStringInsideBrackets(std::string_view text);

// `defaultValue` for a text that names no value.
template <class T>
T ToEnum(std::string_view text, bool ignoreCase, T defaultValue) {
    static_assert(std::is_enum_v<T>, "T must be an enumerated type");
    const std::optional<T> value = EnumUtils::TryParse<T>(text, ignoreCase);
    return value && EnumUtils::IsEnumValid(*value) ? *value : defaultValue;
}

// "a:1;b:2".
std::string ToKeyValueString(const auto& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary)
        text.append(text.empty() ? "" : ";").append(key).append(":").append(value);
    return text;
}

// A new line for each pair, with the key in bold.
void AppendDictionary(std::string& builder, const auto& dictionary) {
    for (const auto& [key, value] : dictionary) builder.append("\n<b>").append(key).append("</b> = ").append(value);
}

}  // namespace Varnholt::Framework::Core::CoreExtensions
