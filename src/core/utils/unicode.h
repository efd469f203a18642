// Conversion between UTF-8, which the engine uses, and UTF-16. Malformed input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);

// Text from outside the game as a log line may carry it: cut to `longest` UTF-16 units, with its line breaks and
// other control characters written as codes ("\n", "\x1B"), so that it can't start a line of its own or steer the
// terminal that shows the log.
std::string ShownForLog(std::u16string_view text, std::size_t longest = 2000);
std::string ShownForLog(std::string_view text, std::size_t longest = 2000);

// Whether two UTF-8 texts differ at most in case, whatever the device's language.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Title case by the rules of an ICU locale. A word in capitals stays as it is.
std::u16string CapitalizeWords(std::u16string_view text, const char* locale);

}  // namespace Varnholt::Framework::Core
