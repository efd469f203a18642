// StringExtension: changing case, cleaning, and texts made for display, all in the device's culture.
#pragma once

#include <cstdint>

#include "util/text/text.h"

namespace Varnholt::Framework::StringExtension {

Text ToCapitalCase(TextView current);
// "playerScore" becomes "Player Score".
Text ToTitleCase(TextView current);
Text ToPascalCase(TextView current);
Text ToCamelCase(TextView current);
// The next name of a series: "Item" and "Item A" become "Item B". The text must not be empty.
Text ToLetterSequence(TextView current);

// Drops line breaks, tabs, spaces, quotes and brackets.
Text Pack(TextView current);
// Collapses every run of tabs, and every run of spaces, to one.
Text Condense(TextView current);
Text StripMarkup(TextView current);
Text GetNumbers(TextView current);
// Everything but the digits, so punctuation too.
Text GetLetters(TextView current);

// 1536 becomes "1.5 KB".
Text ToFileSize(std::int64_t size);

// Writes the local time in place of each date format in braces: "Day {dd}". A brace that is not closed, or
// whose format is padded with blanks, stays as it is.
Text ParseDates(TextView current);

}  // namespace Varnholt::Framework::StringExtension
