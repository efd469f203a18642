/*
 * Converts boxed values by looking at the type they hold. The numeric conversions go through
 * ToNumber, which parses text and takes everything else from NumberIn; ToBool and ToDateTime make
 * the same split with HoldsText.
 */
#include "util/convert/convert_object.h"

#include "util/text/string_search.h"

namespace Varnholt::Framework::ConvertObject {

int ToInt(const AnyValue& current) {
    return ToNumber<int>(current);
}

std::int64_t ToLong(const AnyValue& current) {
    return ToNumber<std::int64_t>(current);
}

float ToFloat(const AnyValue& current) {
    return ToNumber<float>(current);
}

double ToDouble(const AnyValue& current) {
    return ToNumber<double>(current);
}

bool ToBool(const AnyValue& current) {
    // HoldsText is false for null, so null goes on to NumberIn and throws there.
    if (!HoldsText(current)) return NumberIn(current) != 0;
    const Text word(TrimWhiteSpace(ToText(current)));
    // Once this check has passed, a word that isn't "true" can only be "false".
    if (!StringExtension::MatchesAny(word, {u"true", u"false"})) throw std::invalid_argument("The text is not a bool");
    return StringExtension::Matches(word, u"true", true);
}

DateTime ToDateTime(const AnyValue& current) {
    // Needed because As would turn null into a default date.
    if (!current) throw std::bad_cast();
    return HoldsText(current) ? Culture::ParseDate(ToText(current)) : As<DateTime>(current);
}

Text ToText(const AnyValue& current) {
    if (const auto* text = Peek<Text>(current)) return *text;
    // Floats, doubles and dates are formatted by the culture before the general ToString is
    // reached.
    if (const auto* number = Peek<float>(current)) return Culture::Format(*number);
    if (const auto* number = Peek<double>(current)) return Culture::Format(*number);
    if (const auto* date = Peek<DateTime>(current)) return Culture::Format(*date);
    return ToUtf16(current.ToString());
}

long double NumberIn(const AnyValue& current) {
    // Null has to be ruled out before the type is asked for its number function.
    if (!current || !current.GetType().toNumber) throw std::bad_cast();
    return current.GetType().toNumber(current.Address());
}

bool HoldsText(const AnyValue& current) {
    return current && current.GetType().isText;
}

}  // namespace Varnholt::Framework::ConvertObject
