/*
 * Tests what a text could be read as, and picks fallbacks for empty texts. The number tests run
 * the real Culture::Parse and discard its result, so they accept exactly what parsing accepts.
 */
#include "util/text/string_classify.h"

#include <stdexcept>

#include "util/text/culture.h"
#include "util/text/string_search.h"

namespace Varnholt::Framework::StringExtension {
namespace {

template <class Number>
bool ParsesAs(TextView text) {
    try {
        Culture::Parse<Number>(text);
        // std::logic_error is the base of both exceptions Parse documents, so malformed and
        // oversized numbers alike give false: "3000000000" fails IsInt but passes IsNumber.
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

}  // namespace

bool IsEmpty(TextView text) {
    return text.empty();
}

bool IsBool(TextView text) {
    return MatchesAny(text, {u"true", u"false", u"0", u"1", u"t", u"f"});
}

bool IsInt(TextView text) {
    return ParsesAs<std::int32_t>(text);
}

bool IsFloat(TextView text) {
    return ParsesAs<float>(text);
}

bool IsNumber(TextView text) {
    return ParsesAs<double>(text);
}

bool IsMD5(TextView input) {
    constexpr std::size_t kDigestDigits = 32;
    return input.size() == kDigestDigits && input.find_first_not_of(u"0123456789abcdefABCDEF") == TextView::npos;
}

bool IsColorData(TextView current) {
    return ContainsAny(current, {u',', u'#'});
}

Text ValueOr(TextView current, TextView other) {
    return Text(current.empty() ? other : current);
}

// Changes neither argument; the caller has to use the result.
Text SetDefault(TextView current, TextView value) {
    return ValueOr(current, value);
}

}  // namespace Varnholt::Framework::StringExtension
