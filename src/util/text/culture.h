// Text under the device's regional settings: case, numbers and dates.
// Parsing throws std::invalid_argument for malformed text and std::out_of_range for a number that does not fit.
#pragma once

#include "engine/serial/date_time.h"
#include "util/text/text.h"

namespace Varnholt::Framework::Culture {

Text ToLower(TextView text);
Text ToUpper(TextView text);
// Capitalises each word and lowers the rest of it; a word that is all capitals stays.
Text ToTitleCase(TextView text);

// For the fixed-width integers, float and double. Floats may have group separators and an exponent.
template <class Number>
Number Parse(TextView text);

// The shortest text that reads back as the same number.
Text Format(float number);
Text Format(double number);

// The culture's date, with or without a time, or ISO 8601.
DateTime ParseDate(TextView text);
// Takes the patterns of DateTime::ToString, with the culture's names and standard forms.
Text Format(DateTime date, TextView pattern = u"G");

}  // namespace Varnholt::Framework::Culture
