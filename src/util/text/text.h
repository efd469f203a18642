// The text types of the utility library. Text is UTF-16, so a position counts 16-bit units;
// core/utils/unicode.h converts from and to the engine's UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/values.h"

namespace Varnholt::Framework {

using Text = std::u16string;
using TextView = std::u16string_view;

inline int LengthOf(TextView text) {
    return static_cast<int>(text.size());
}

// `length` characters from `start`. Unlike `substr` it throws std::out_of_range unless all of them exist.
TextView Slice(TextView text, int start, int length);

TextView TrimWhiteSpace(TextView text);

// Every match of a regular expression replaced; "$1" in the replacement stands for the first group.
Text ReplaceMatches(TextView text, TextView pattern, TextView replacement);

}  // namespace Varnholt::Framework
