#include "core/utils/unicode.h"

#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace Varnholt::Framework::Core {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    icu::UnicodeString(text.data(), static_cast<int>(text.size())).toUTF8String(result);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    return {decoded.getBuffer(), static_cast<std::size_t>(decoded.length())};
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace Varnholt::Framework::Core
