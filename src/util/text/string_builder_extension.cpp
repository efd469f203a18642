/*
 * Edits a caller's buffer through a reference; the functions that add or trim return that same
 * reference, so calls can be chained. Shortening and trimming are done by StringExtension, which
 * builds a new text that is then assigned back.
 */
#include "util/text/string_builder_extension.h"

#include <algorithm>
#include <utility>

#include "util/text/string_edit.h"

namespace Varnholt::Framework::StringBuilderExtension {

Text Get(Text& current, bool clear) {
    return clear ? Pull(current) : current;
}

Text Pull(Text& current) {
    return std::exchange(current, {});
}

Text Cut(Text& current, int start, int size) {
    // Copied out before the erase, which shifts the characters that follow.
    Text section(Slice(current, start, size));
    current.erase(start, size);
    return section;
}

void Clear(Text& current) {
    // The temporary takes over the old storage and frees it; clear() would usually keep the
    // capacity.
    Text().swap(current);
}

Text& Append(Text& current, Values<Text> values) {
    for (const Text& value : values) current += value;
    return current;
}

Text& Prepend(Text& current, Values<Text> values) {
    Text front;
    return current.insert(0, Append(front, values));
}

Text& Shorten(Text& current, int amount) {
    // If the amount is out of range, SkipRight throws before the assignment and the buffer keeps
    // its text.
    return current = StringExtension::SkipRight(current, amount);
}

Text& Shorten(Text& current, TextView value) {
    return Shorten(current, LengthOf(value));
}

Text& TrimRight(Text& current, Values<Text> values) {
    // Makes one pass in list order: on "xab", the values "a", "b" leave "xa", while "b", "a" leave
    // "x".
    for (const Text& value : values) current = StringExtension::TrimRight(current, value, false);
    return current;
}

bool EndsWith(TextView current, Values<Text> values) {
    return std::ranges::any_of(values, [&](TextView value) { return current.ends_with(value); });
}

bool EndsWith(TextView current, Values<char16_t> values) {
    return std::ranges::any_of(values, [&](char16_t value) { return current.ends_with(value); });
}

bool StartsWith(TextView current, Values<Text> values) {
    for (const Text& value : values) {
        if (value.size() > current.size()) return false;
        if (current.starts_with(value)) return true;
    }
    return false;
}

}  // namespace Varnholt::Framework::StringBuilderExtension
