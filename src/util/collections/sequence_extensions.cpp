/*
 * Searches, joins, filters and maps sequences of text, and averages 16-bit numbers. The mapping
 * functions hand Convert a function for one element, mostly from StringExtension, while Filter
 * passes its test to If. Both ContainsAny overloads end in Contains, so the rule for ignoring case
 * is kept there alone.
 */
#include "util/collections/sequence_extensions.h"

#include "util/text/culture.h"
#include "util/text/string_edit.h"
#include "util/text/string_format.h"

namespace Varnholt::Framework::IEnumerableExtensions {

using CoreExtensions::Convert;

bool Contains(Values<Text> current, TextView key, bool ignoreCase) {
    const auto comparable = [&](TextView text) { return ignoreCase ? Culture::ToLower(text) : Text(text); };
    // The key is lowered once, while `comparable` as the projection lowers an element only when
    // the search reaches it.
    return std::ranges::find(current, comparable(key), comparable) != current.end();
}

bool ContainsAny(Values<Text> current, bool ignoreCase, Values<Text> keys) {
    return std::ranges::any_of(keys, [&](TextView key) { return Contains(current, key, ignoreCase); });
}

bool ContainsAny(Values<Text> current, Values<Text> keys) {
    return ContainsAny(current, true, keys);
}

Text Join(Values<Text> current, TextView separator) {
    Text joined;
    // The first element is known by its address, not its value, so equal texts are still
    // separated: "a", "a" with "-" gives "a-a".
    for (const Text& element : current) joined.append(&element == current.begin() ? u"" : separator).append(element);
    return joined;
}

std::vector<Text> Filter(Values<Text> current, TextView text) {
    const Text wanted = StringExtension::Remove(text, {u"*"});
    // Removing "*" changes the text only if it had one. A lone "*" leaves an empty text, which
    // every element contains.
    const bool isWildcard = wanted != text;
    return If(current, [&](TextView element) {
        return isWildcard ? element.find(wanted) != TextView::npos : element == wanted;
    });
}

std::vector<Text> Replace(Values<Text> current, TextView replace, TextView with, bool ignoreCase) {
    return Convert(current,
                   [&](TextView element) { return StringExtension::Replace(element, replace, with, ignoreCase); });
}

std::vector<Text> AddSuffix(Values<Text> current, TextView suffix) {
    return Convert(current, [&](const Text& element) { return element + Text(suffix); });
}

std::vector<Text> Trim(Values<Text> current, TextView values) {
    return Convert(current, [&](TextView element) { return StringExtension::Trim(element, values, true); });
}

std::vector<Text> ToTitleCase(Values<Text> current) {
    return Convert(current, StringExtension::ToTitleCase);
}

std::vector<Text> ToCamelCase(Values<Text> current) {
    return Convert(current, StringExtension::ToCamelCase);
}

std::vector<Text> ToPascalCase(Values<Text> current) {
    return Convert(current, StringExtension::ToPascalCase);
}

std::int16_t Average(Values<std::int16_t> current) {
    if (current.empty()) return 0;
    // The sum is kept in 64 bits because a few shorts can exceed 16; the average lies between the
    // smallest and largest element, so the cast back loses nothing.
    return static_cast<std::int16_t>(std::accumulate(current.begin(), current.end(), std::int64_t{}) /
                                     detail::CountOf(current));
}

}  // namespace Varnholt::Framework::IEnumerableExtensions
