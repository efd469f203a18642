/*
 * Turns text into the number of an enumeration member. Parse first tries the whole text as one
 * integer; failing that, it splits the text at commas, looks each name up in the table and merges
 * the values, so a number can't stand among names.
 */
#include "core/utils/enum_utils.h"

#include <charconv>

#include "core/utils/unicode.h"

namespace Varnholt::Framework::Core {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // Both searches return npos for blank text: min turns the first into the full length, and
    // adding 1 wraps the second to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<std::int64_t> ParseNumber(std::string_view text) {
    // from_chars accepts a minus but no plus. "+5" loses its plus, while "+-5" keeps it and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    if (const auto number = ParseNumber(Trimmed(text))) return canHold(*number) ? number : std::nullopt;

    std::int64_t combined = 0;
    // The `<=` also looks up the empty piece after a last comma, so "A," fails, as does an empty
    // text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view name = Trimmed(text.substr(start, end - start));
        const auto found = std::ranges::find_if(members, [&](const Member& member) {
            return ignoreCase ? EqualIgnoringCase(member.name, name) : member.name == name;
        });
        if (found == members.end()) return std::nullopt;
        // Names with the values 1 and 4 give 5.
        combined |= found->value;
        start = end + 1;
    }
    return combined;
}

}  // namespace Varnholt::Framework::Core
