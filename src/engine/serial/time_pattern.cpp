/*
 * Cuts a pattern from front to back into the tokens that TimeSpan prints in order, and supplies
 * the digits for its fraction field.
 */
#include "engine/serial/time_pattern.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/serial/time_span.h"

namespace engine {

std::vector<PatternToken> SplitTimePattern(std::string_view pattern, std::string_view letters) {
    // "{0:mm}" has 6 characters, so the 2 from position 3 on remain.
    if (pattern.starts_with("{0:") && pattern.ends_with('}')) pattern = pattern.substr(3, pattern.size() - 4);
    std::vector<PatternToken> tokens;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t length = 1;
        if (letters.find(first) != std::string_view::npos) {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            tokens.push_back({.letter = first, .count = static_cast<int>(length)});
        } else if (first == '\'' || first == '"') {
            // An unclosed quote runs to the end: the length then passes the pattern by one, which
            // the cap at remove_prefix absorbs.
            length = std::min(pattern.find(first, 1), pattern.size()) + 1;
            tokens.push_back({.literal = std::string(pattern.substr(1, length - 2))});
        } else if (first == '\\') {
            length = 2;
            tokens.push_back({.literal = std::string(pattern.substr(1, 1))});
        } else if (first != '%') {
            tokens.push_back({.literal = std::string(1, first)});
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return tokens;
}

std::string FractionText(std::int64_t ticks, int digits) {
    // Padding comes before the cut, so 50'000 ticks with 3 digits give "005"; further digits are
    // dropped, not rounded.
    return fmt::format("{:07}", std::abs(ticks % TimeSpan::kTicksPerSecond)).substr(0, digits);
}

}  // namespace engine
