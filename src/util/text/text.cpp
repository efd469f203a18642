/*
 * Cuts, trims and rewrites UTF-16 text. Slice and TrimWhiteSpace return views into the caller's
 * text, which must outlive them, while ReplaceMatches builds a new text through PCRE2.
 */
#include "util/text/text.h"

// Has to come before pcre2.h, which uses it to map the plain function names to the 16-bit library.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>
#include <unicode/uchar.h>

#include <memory>
#include <stdexcept>

namespace Varnholt::Framework {
namespace {

// An empty view may hold a null pointer, so PCRE2 gets a literal instead.
PCRE2_SPTR Units(TextView text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? u"" : text.data());
}

}  // namespace

TextView Slice(TextView text, int start, int length) {
    // Subtracting instead of adding start and length keeps the check from overflowing.
    if (start < 0 || length < 0 || length > LengthOf(text) - start) {
        throw std::out_of_range("The range lies outside the text");
    }
    return text.substr(start, length);
}

TextView TrimWhiteSpace(TextView text) {
    while (!text.empty() && u_isUWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && u_isUWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

Text ReplaceMatches(TextView text, TextView pattern, TextView replacement) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(Units(pattern), pattern.size(), PCRE2_UCP, &error, &errorOffset, nullptr), pcre2_code_free);
    if (!code) throw std::invalid_argument("Not a regular expression");

    // One unit more than the text, for the terminating zero that PCRE2 writes.
    Text result(text.size() + 1, u'\0');
    PCRE2_SIZE size = result.size();
    // `size` carries the room in and the length, or the room needed, out.
    const auto substitute = [&] {
        result.resize(size);
        return pcre2_substitute(code.get(), Units(text), text.size(), 0,
                                PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr, nullptr,
                                Units(replacement), replacement.size(), reinterpret_cast<PCRE2_UCHAR*>(result.data()),
                                &size);
    };
    int status = substitute();
    if (status == PCRE2_ERROR_NOMEMORY) status = substitute();  // the first pass measured the room it needs
    if (status < 0) throw std::runtime_error("The regular expression could not be applied");
    result.resize(size);
    return result;
}

}  // namespace Varnholt::Framework
