/*
 * Builds edited copies of a text; the argument itself is never changed. Trimming and slicing
 * narrow a view and copy only what is left, while replacing assembles a new text. The list forms
 * feed each result into the next edit, so the order of their values can matter. Split is the base
 * of the other splitting functions, and Slice supplies the range check for the skipping and taking
 * ones.
 */
#include "util/text/string_edit.h"

#include <stdexcept>

#include "util/text/string_search.h"

namespace Varnholt::Framework::StringExtension {
namespace {

// The shape shared by the single-value trims. Naming Value in a ForEvery call also selects which
// overload of Trim, TrimLeft or TrimRight is meant.
template <class Value>
using Edit = Text (*)(TextView, Value, bool);

template <class Value, class List>
Text ForEvery(TextView current, const List& values, Edit<Value> edit) {
    Text result(current);
    // The final argument is ignoreCase, which is why the list forms ignore case.
    for (const Value value : values) result = edit(result, value, true);
    return result;
}

// The type of `replace` selects the TextView overloads of Replace, ReplaceFirst and ReplaceLast
// over those for single characters.
Text RemoveEvery(TextView current, Values<Text> values, Text (*replace)(TextView, TextView, TextView, bool)) {
    Text result(current);
    for (const Text& value : values) result = replace(result, value, u"", true);
    return result;
}

// A position of -1 leaves the text as it is.
Text ReplaceAt(TextView current, int position, int length, TextView replacement) {
    Text result(current);
    if (position >= 0) result.replace(position, length, replacement);
    return result;
}

}  // namespace

Text Trim(TextView current, char16_t value, bool ignoreCase) {
    // TrimLeft's temporary text lives until the whole expression ends, so the view TrimRight takes
    // of it stays valid.
    return TrimRight(TrimLeft(current, value, ignoreCase), value, ignoreCase);
}

Text TrimLeft(TextView current, char16_t value, bool ignoreCase) {
    while (StartsAs(current, value, ignoreCase)) current.remove_prefix(1);
    return Text(current);
}

Text TrimRight(TextView current, char16_t value, bool ignoreCase) {
    while (EndsAs(current, value, ignoreCase)) current.remove_suffix(1);
    return Text(current);
}

// Finishes both ends for one value before it turns to the next. On "abxa", the values 'a', 'b'
// give "x", but 'b', 'a' give "bx", because 'b' is not tried again.
Text TrimAll(TextView current, Values<char16_t> values) {
    return ForEvery<char16_t>(current, values, Trim);
}

Text TrimLeft(TextView current, Values<char16_t> values) {
    return ForEvery<char16_t>(current, values, TrimLeft);
}

Text TrimRight(TextView current, Values<char16_t> values) {
    return ForEvery<char16_t>(current, values, TrimRight);
}

Text Trim(TextView current, TextView value, bool ignoreCase) {
    return TrimRight(TrimLeft(current, value, ignoreCase), value, ignoreCase);
}

// Takes off whole copies of the value: "ababc" without "ab" is "c". The test for an empty value is
// needed because removing zero characters would never bring the loop closer to its end.
Text TrimLeft(TextView current, TextView value, bool ignoreCase) {
    while (!value.empty() && StartsAs(current, value, ignoreCase)) current.remove_prefix(value.size());
    return Text(current);
}

Text TrimRight(TextView current, TextView value, bool ignoreCase) {
    while (!value.empty() && EndsAs(current, value, ignoreCase)) current.remove_suffix(value.size());
    return Text(current);
}

Text Trim(TextView current, Values<Text> values) {
    return ForEvery<TextView>(current, values, Trim);
}

Text TrimLeft(TextView current, Values<Text> values) {
    return ForEvery<TextView>(current, values, TrimLeft);
}

Text TrimRight(TextView current, Values<Text> values) {
    return ForEvery<TextView>(current, values, TrimRight);
}

Text Replace(TextView current, char16_t search, char16_t replace, bool ignoreCase) {
    Text result(current);
    for (char16_t& character : result) {
        // Matches works on views, so the character is wrapped in a view of length one.
        if (Matches({&character, 1}, search, ignoreCase)) character = replace;
    }
    return result;
}

Text ReplaceFirst(TextView current, char16_t search, char16_t replace, bool ignoreCase) {
    return ReplaceAt(current, IndexOf(current, search, ignoreCase), 1, {&replace, 1});
}

Text ReplaceLast(TextView current, char16_t search, char16_t replace, bool ignoreCase) {
    return ReplaceAt(current, LastIndexOf(current, search, ignoreCase), 1, {&replace, 1});
}

Text Replace(TextView current, TextView search, TextView replace, bool ignoreCase) {
    // An empty match would consume nothing, and the loop below could not advance.
    if (search.empty()) return Text(current);
    Text result;
    for (int found = IndexOf(current, search, ignoreCase); found >= 0; found = IndexOf(current, search, ignoreCase)) {
        // `found` counts from the start of what remains, since the part already handled is cut off
        // each round. Replacements are not searched again: "aaa" with "aa" replaced by "a" gives
        // "aa".
        result.append(current.substr(0, found)).append(replace);
        current.remove_prefix(found + search.size());
    }
    return result.append(current);
}

Text ReplaceFirst(TextView current, TextView search, TextView replace, bool ignoreCase) {
    return ReplaceAt(current, IndexOf(current, search, ignoreCase), LengthOf(search), replace);
}

Text ReplaceLast(TextView current, TextView search, TextView replace, bool ignoreCase) {
    return ReplaceAt(current, LastIndexOf(current, search, ignoreCase), LengthOf(search), replace);
}

// Makes one pass per value, so a match formed by a removal stays: "aabb" without "ab" is "ab".
Text Remove(TextView current, Values<Text> values) {
    return RemoveEvery(current, values, Replace);
}

// Takes out at most one occurrence per value, each looked for in the result of the removal before
// it.
Text RemoveFirst(TextView current, Values<Text> values) {
    return RemoveEvery(current, values, ReplaceFirst);
}

Text RemoveLast(TextView current, Values<Text> values) {
    return RemoveEvery(current, values, ReplaceLast);
}

Text SkipLeft(TextView current, int amount) {
    return Text(current.substr(Slice(current, 0, amount).size()));
}

Text SkipRight(TextView current, int amount) {
    // Slice is called for its range check: remove_suffix has none, and a larger amount than the
    // text holds would be undefined behaviour.
    current.remove_suffix(Slice(current, 0, amount).size());
    return Text(current);
}

Text SkipFirst(TextView current) {
    return SkipLeft(current, 1);
}

Text SkipLast(TextView current) {
    return SkipRight(current, 1);
}

Text TakeLeft(TextView current, int amount) {
    return Text(Slice(current, 0, amount));
}

Text TakeRight(TextView current, int amount) {
    // For "abcd" and 1, the slice has size 1 and the result starts at 4 - 1 = 3, giving "d".
    return Text(current.substr(current.size() - Slice(current, 0, amount).size()));
}

Text Cut(TextView current, int startIndex, int endIndex) {
    // Tested before 1 is added below, so even the largest int cannot overflow there.
    if (endIndex >= LengthOf(current)) throw std::out_of_range("The range lies outside the text");
    // The end is cut first, so that startIndex still counts from the start of the text: "abcdef"
    // from 1 to 3 becomes "abcd", then "bcd".
    return SkipLeft(Slice(current, 0, endIndex + 1), startIndex);
}

Text Truncate(TextView current, int maxLength) {
    // The length test lets a limit beyond the text return it whole, where TakeLeft alone would
    // throw.
    return LengthOf(current) > maxLength ? TakeLeft(current, maxLength) : Text(current);
}

std::vector<Text> Split(TextView current, TextView value, int maxPieces) {
    // Comes before the check of maxPieces, so a text without the separator is returned as one
    // piece whatever the limit. With a separator present, a limit of 0 gives no pieces.
    if (value.empty() || current.find(value) == TextView::npos) return {Text(current)};
    if (maxPieces < 0) throw std::out_of_range("A negative number of pieces");
    std::vector<Text> pieces;
    for (int left = maxPieces; left > 0; --left) {
        // The last permitted piece skips the search and takes the rest: "a,b,c" with a limit of 2
        // gives "a" and "b,c".
        const std::size_t found = left > 1 ? current.find(value) : TextView::npos;
        pieces.emplace_back(current.substr(0, found));
        if (found == TextView::npos) break;
        current.remove_prefix(found + value.size());
    }
    return pieces;
}

std::vector<Text> SplitFirst(TextView current, TextView value) {
    return Split(current, value, 2);
}

Text TrySplit(TextView current, TextView value, int index) {
    const std::vector<Text> pieces = Split(current, value);
    // When there was a split, at() throws std::out_of_range for a missing piece, and for a
    // negative index too, since that converts to a huge unsigned one.
    return pieces.size() > 1 ? pieces.at(index) : Text(current);
}

Text TrySplit(TextView current, char16_t value, int index) {
    return TrySplit(current, TextView(&value, 1), index);
}

std::vector<Text> GetLines(TextView current) {
    // With "\r" removed first, "\r\n" and "\n" both end a line. A closing line break leaves an
    // empty last line, and an empty text gives one empty line.
    return Split(Remove(current, {u"\r"}), u"\n");
}

Text AddLine(TextView current, TextView value) {
    return Text(current).append(value).append(u"\r\n");
}

Text AppendNew(TextView current, TextView value) {
    // Only a complete copy at the end counts: adding "bc" to "ab" gives "abbc".
    return current.ends_with(value) ? Text(current) : Text(current).append(value);
}

Text PrependNew(TextView current, TextView value) {
    return current.starts_with(value) ? Text(current) : Text(value).append(current);
}

Text Implode(TextView current, TextView separator) {
    Text result;
    for (const char16_t character : current) result.append(1, character).append(separator);
    return result;
}

}  // namespace Varnholt::Framework::StringExtension
