// StringExtension: trimming, replacing, slicing and splitting. The forms that take a list apply its values one
// after another and ignore case. A position outside the text throws std::out_of_range.
#pragma once

#include <limits>

#include "util/text/text.h"

namespace Varnholt::Framework::StringExtension {

Text Trim(TextView current, char16_t value, bool ignoreCase);
Text TrimLeft(TextView current, char16_t value, bool ignoreCase);
Text TrimRight(TextView current, char16_t value, bool ignoreCase);
Text TrimAll(TextView current, Values<char16_t> values);
Text TrimLeft(TextView current, Values<char16_t> values);
Text TrimRight(TextView current, Values<char16_t> values);
Text Trim(TextView current, TextView value, bool ignoreCase);
Text TrimLeft(TextView current, TextView value, bool ignoreCase);
Text TrimRight(TextView current, TextView value, bool ignoreCase);
Text Trim(TextView current, Values<Text> values);
Text TrimLeft(TextView current, Values<Text> values);
Text TrimRight(TextView current, Values<Text> values);

Text Replace(TextView current, char16_t search, char16_t replace, bool ignoreCase);
Text ReplaceFirst(TextView current, char16_t search, char16_t replace, bool ignoreCase);
Text ReplaceLast(TextView current, char16_t search, char16_t replace, bool ignoreCase);
// An empty `search` changes nothing.
Text Replace(TextView current, TextView search, TextView replace, bool ignoreCase);
Text ReplaceFirst(TextView current, TextView search, TextView replace, bool ignoreCase);
Text ReplaceLast(TextView current, TextView search, TextView replace, bool ignoreCase);
Text Remove(TextView current, Values<Text> values);
Text RemoveFirst(TextView current, Values<Text> values);
Text RemoveLast(TextView current, Values<Text> values);

Text SkipLeft(TextView current, int amount);
Text SkipRight(TextView current, int amount);
Text SkipFirst(TextView current);
Text SkipLast(TextView current);
Text TakeLeft(TextView current, int amount);
Text TakeRight(TextView current, int amount);
// Both positions are included.
Text Cut(TextView current, int startIndex, int endIndex);
Text Truncate(TextView current, int maxLength);

// Keeps empty pieces; the last of `maxPieces` holds the rest.
std::vector<Text> Split(TextView current, TextView value, int maxPieces = std::numeric_limits<int>::max());
std::vector<Text> SplitFirst(TextView current, TextView value);
// Piece number `index`, or the whole text when the separator is missing.
Text TrySplit(TextView current, TextView value, int index);
Text TrySplit(TextView current, char16_t value, int index);
std::vector<Text> GetLines(TextView current);

Text AddLine(TextView current, TextView value);
// Adds the value unless the text already has it at that end.
Text AppendNew(TextView current, TextView value);
Text PrependNew(TextView current, TextView value);
// Follows every character with the separator, the last one too.
Text Implode(TextView current, TextView separator);

}  // namespace Varnholt::Framework::StringExtension
