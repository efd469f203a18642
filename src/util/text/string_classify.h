// StringExtension: what kind of value a text holds. An absent text is passed as an empty one.
#pragma once

#include "core/utils/enum_utils.h"
#include "core/utils/unicode.h"
#include "util/text/text.h"

namespace Varnholt::Framework::StringExtension {

bool IsEmpty(TextView text);
// One of "true", "false", "t", "f", "0" and "1", in any case.
bool IsBool(TextView text);
// Whether the whole text is an int, a float, a double in the device's culture.
bool IsInt(TextView text);
bool IsFloat(TextView text);
bool IsNumber(TextView text);
bool IsMD5(TextView input);
// Contains "," or "#".
bool IsColorData(TextView current);

// A member's name, several joined by commas, or a number.
template <class T>
bool IsEnum(TextView current, bool ignoreCase) {
    return EnumUtils::TryParse<T>(ToUtf8(current), ignoreCase).has_value();
}

// The second argument when the text is empty.
Text ValueOr(TextView current, TextView other);
Text SetDefault(TextView current, TextView value);

}  // namespace Varnholt::Framework::StringExtension
