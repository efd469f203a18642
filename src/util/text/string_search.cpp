/*
 * Tests and searches UTF-16 text for a character or a string, exactly or without regard to case.
 * The public functions are thin: prefix, suffix and position queries come down to OccursAt, which
 * checks the bounds and then lets Same compare. SearchForwards and SearchBackwards move OccursAt
 * along the text one unit at a time, and IndexOf, LastIndexOf and the Contains and Has families
 * rest on them. Nothing is kept between calls. With an empty list, the forms that ask for any
 * value give false and those that ask for all give true.
 */
#include "util/text/string_search.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <stdexcept>

namespace Varnholt::Framework::StringExtension {
namespace {

using std::ranges::all_of;
using std::ranges::any_of;

// The two overloads let the templates below measure a character and a string in the same way.
int WidthOf(char16_t) {
    return 1;
}

int WidthOf(TextView value) {
    return LengthOf(value);
}

// Reads the first unit unchecked, so the view must not be empty: OccursAt cuts exactly one unit,
// and Matches goes through Slice. This form folds to lower case and the string form to upper,
// which can differ: U+0131 and "I" match as strings but not as characters.
bool Same(TextView found, char16_t value, bool ignoreCase) {
    return ignoreCase ? u_tolower(found.front()) == u_tolower(value) : found.front() == value;
}

// Folds unit by unit, so texts of different lengths are never equal: "ß" does not match "SS".
bool Same(TextView found, TextView value, bool ignoreCase) {
    if (!ignoreCase) return found == value;
    return std::ranges::equal(found, value, [](char16_t a, char16_t b) { return u_toupper(a) == u_toupper(b); });
}

template <class Value>
bool OccursAt(TextView text, int position, Value value, bool ignoreCase) {
    // A negative position is an ordinary input: EndsAs computes one when the value is longer than
    // the text, such as 2 - 5 = -3. An empty value passes at each position from 0 to the length.
    if (position < 0 || position + WidthOf(value) > LengthOf(text)) return false;
    return Same(text.substr(position, WidthOf(value)), value, ignoreCase);
}

template <class Value>
int SearchForwards(TextView text, Value value, int start, int occurrence, bool ignoreCase) {
    if (start < 0 || start > LengthOf(text)) throw std::out_of_range("The search starts outside the text");
    // The length itself is tried too, so an empty value can be found at the end. An occurrence of
    // 0 or less skips the loop and gives -1. The step is one unit even after a match: the second
    // "aa" in "aaa" is at 1.
    for (int position = start; occurrence > 0 && position <= LengthOf(text); ++position) {
        if (OccursAt(text, position, value, ignoreCase) && --occurrence == 0) return position;
    }
    return -1;
}

template <class Value>
int SearchBackwards(TextView text, Value value, int start, int occurrence, bool ignoreCase) {
    // -1 has to be allowed because LastIndexOf passes the length minus 1, which is -1 for an empty
    // text.
    if (start < -1 || start > LengthOf(text)) throw std::out_of_range("The search starts outside the text");
    // `start` is the last unit a match may cover, not where it begins. For "an" in "banana" from
    // 5, the first position tried is 5 + 1 - 2 = 4, and the match is found at 3.
    for (int position = start + 1 - WidthOf(value); occurrence > 0 && position >= 0; --position) {
        if (OccursAt(text, position, value, ignoreCase) && --occurrence == 0) return position;
    }
    return -1;
}

}  // namespace

bool StartsAs(TextView current, char16_t value, bool ignoreCase) {
    return OccursAt(current, 0, value, ignoreCase);
}

bool EndsAs(TextView current, char16_t value, bool ignoreCase) {
    return OccursAt(current, LengthOf(current) - WidthOf(value), value, ignoreCase);
}

bool StartsAs(TextView current, Values<char16_t> values) {
    return any_of(values, [&](char16_t value) { return StartsAs(current, value, true); });
}

bool EndsAs(TextView current, Values<char16_t> values) {
    return any_of(values, [&](char16_t value) { return EndsAs(current, value, true); });
}

bool StartsAs(TextView current, TextView value, bool ignoreCase) {
    return OccursAt(current, 0, value, ignoreCase);
}

bool EndsAs(TextView current, TextView value, bool ignoreCase) {
    return OccursAt(current, LengthOf(current) - WidthOf(value), value, ignoreCase);
}

// The check matters for an empty value in the list: StartsWith finds it in an empty text, this
// function does not.
bool StartsAs(TextView current, Values<Text> values) {
    return !current.empty() && StartsWith(current, values);
}

bool EndsAs(TextView current, Values<Text> values) {
    return !current.empty() && EndsWith(current, values);
}

bool StartsWith(TextView current, TextView value, bool ignoreCase) {
    return StartsAs(current, value, ignoreCase);
}

bool StartsWith(TextView current, Values<Text> values) {
    return any_of(values, [&](TextView value) { return StartsAs(current, value, true); });
}

bool EndsWith(TextView current, TextView value, bool ignoreCase) {
    return EndsAs(current, value, ignoreCase);
}

bool EndsWith(TextView current, Values<Text> values) {
    return any_of(values, [&](TextView value) { return EndsAs(current, value, true); });
}

// Slice throws std::out_of_range for an empty text, before Same would read its first unit.
bool Matches(TextView current, char16_t value, bool ignoreCase) {
    return Same(Slice(current, 0, 1), value, ignoreCase);
}

bool MatchesAny(TextView current, Values<char16_t> values) {
    return std::ranges::find(values, current.at(0)) != values.end();
}

// Unlike the character form, this compares the whole text and not its beginning.
bool Matches(TextView current, TextView value, bool ignoreCase) {
    return Same(current, value, ignoreCase);
}

bool MatchesAny(TextView current, Values<Text> values) {
    return any_of(values, [&](TextView value) { return Same(current, value, true); });
}

bool Is(TextView current, Values<Text> values) {
    return std::ranges::find(values, current) != values.end();
}

bool Contains(TextView current, char16_t value, bool ignoreCase) {
    return IndexOf(current, value, ignoreCase) >= 0;
}

bool Contains(TextView current, TextView value, bool /*ignoreCase*/) {
    return IndexOf(current, value, true) >= 0;
}

bool ContainsAny(TextView current, Values<char16_t> values) {
    return any_of(values, [&](char16_t value) { return Contains(current, value, true); });
}

// Each value is searched for from the start, so a value listed twice needs to occur only once.
bool ContainsAll(TextView current, Values<char16_t> values) {
    return all_of(values, [&](char16_t value) { return Contains(current, value, true); });
}

bool ContainsAny(TextView current, Values<Text> values) {
    return any_of(values, [&](TextView value) { return Contains(current, value, true); });
}

bool ContainsAll(TextView current, Values<Text> values) {
    return all_of(values, [&](TextView value) { return Contains(current, value, true); });
}

bool Has(TextView current, char16_t value, bool ignoreCase) {
    return Contains(current, value, ignoreCase);
}

bool HasAny(TextView current, Values<char16_t> values) {
    return ContainsAny(current, values);
}

bool HasAll(TextView current, Values<char16_t> values) {
    return ContainsAll(current, values);
}

bool Has(TextView current, TextView value, bool ignoreCase) {
    return Contains(current, value, ignoreCase);
}

bool HasAny(TextView current, Values<Text> values) {
    return ContainsAny(current, values);
}

bool HasAll(TextView current, Values<Text> values) {
    return ContainsAll(current, values);
}

int IndexOf(TextView current, char16_t value, bool ignoreCase) {
    return SearchForwards(current, value, 0, 1, ignoreCase);
}

int IndexOf(TextView current, TextView value, bool ignoreCase) {
    return SearchForwards(current, value, 0, 1, ignoreCase);
}

int IndexOf(TextView current, char16_t value, int start, bool ignoreCase) {
    return SearchForwards(current, value, start, 1, ignoreCase);
}

int IndexOf(TextView current, TextView value, int start, bool ignoreCase) {
    return SearchForwards(current, value, start, 1, ignoreCase);
}

int IndexOf(TextView current, char16_t value, int start, int occurrence, bool ignoreCase) {
    return SearchForwards(current, value, start, occurrence, ignoreCase);
}

int IndexOf(TextView current, TextView value, int start, int occurrence, bool ignoreCase) {
    return SearchForwards(current, value, start, occurrence, ignoreCase);
}

int LastIndexOf(TextView current, char16_t value, bool ignoreCase) {
    return SearchBackwards(current, value, LengthOf(current) - 1, 1, ignoreCase);
}

int LastIndexOf(TextView current, TextView value, bool ignoreCase) {
    return SearchBackwards(current, value, LengthOf(current) - 1, 1, ignoreCase);
}

int LastIndexOf(TextView current, char16_t value, int start, bool ignoreCase) {
    return SearchBackwards(current, value, start, 1, ignoreCase);
}

int LastIndexOf(TextView current, TextView value, int start, bool ignoreCase) {
    return SearchBackwards(current, value, start, 1, ignoreCase);
}

int LastIndexOf(TextView current, char16_t value, int start, int occurrence, bool ignoreCase) {
    return SearchBackwards(current, value, start, occurrence, ignoreCase);
}

int LastIndexOf(TextView current, TextView value, int start, int occurrence, bool ignoreCase) {
    return SearchBackwards(current, value, start, occurrence, ignoreCase);
}

// Positions are the outer loop, so the place in the text decides first and the order of the list
// only breaks ties: "category" with {"cat", "category"} gives "cat". The result is spelled as in
// the list, not as in the text.
Text FindFirst(TextView current, Values<Text> values) {
    for (int position = 0; position <= LengthOf(current); ++position) {
        for (const Text& value : values) {
            if (OccursAt(current, position, TextView(value), true)) return value;
        }
    }
    return {};
}

}  // namespace Varnholt::Framework::StringExtension
