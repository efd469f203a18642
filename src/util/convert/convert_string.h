// Reading values from text, in the device's culture. Malformed text throws std::invalid_argument, and a number
// that does not fit std::out_of_range.
#pragma once

#include "core/reflection/type_of.h"
#include "engine/serial/date_time.h"
#include "util/text/text.h"

namespace Varnholt::Framework::ConvertString {

// An empty text gives 0.
int ToInt(TextView current);
int ToInt32(TextView current);
std::int16_t ToShort(TextView current);
int ToInt16(TextView current);
std::int64_t ToLong(TextView current);
float ToFloat(TextView current);
float ToSingle(TextView current);
double ToDouble(TextView current);
// Only an absent text gives 0; an empty one is malformed.
std::uint8_t ToByte(std::optional<TextView> current);

// An empty text gives the local time now.
DateTime ToDateTime(TextView current);
// True for every text but "", "false", "f" and "0", in any case.
bool ToBool(TextView current);

// UTF-8.
std::vector<std::uint8_t> ToBytes(TextView current);
// Decodes Base64.
std::vector<std::uint8_t> ToByteArray(TextView value);
// The digest of the UTF-8 form, in upper-case hexadecimal.
Text ToMD5(TextView current);
// Nothing for the default value when `ignoreDefault` is set.
std::optional<Text> ToText(TextView current, bool ignoreDefault = false, TextView defaultValue = u"");

// Names are read in any case.
AnyValue ToEnum(TextView current, const Type& type);
// The values of the pieces are added, so a name given twice counts twice.
AnyValue ToEnum(TextView current, const Type& type, TextView separator);

template <class T>
T ToEnum(TextView current) {
    return Unbox<T>(ToEnum(current, TypeOf<T>()));
}

}  // namespace Varnholt::Framework::ConvertString
