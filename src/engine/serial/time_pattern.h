// Splits a date or time pattern such as "yyyy-MM-dd'T'HH\:mm" into fields and literal text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PatternToken {
    char letter = 0;  // 0 for literal text
    int count = 0;    // how often the letter is repeated
    std::string literal;
};

// Runs of `letters` become fields. Everything else, and whatever is quoted or follows a backslash, is literal.
// A pattern wrapped as "{0:...}" is unwrapped.
std::vector<PatternToken> SplitTimePattern(std::string_view pattern, std::string_view letters);

inline constexpr int kFractionDigits = 7;

// The first digits of the fraction of a second in a tick count, without its sign.
std::string FractionText(std::int64_t ticks, int digits);

}  // namespace engine
