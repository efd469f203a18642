/*
 * Converts, compares and capitalizes text by means of ICU strings. UTF-8 input enters through
 * Decode; the UTF-8 form of ShownForLog converts its text and hands it to the UTF-16 form, which
 * does the escaping and returns through ToUtf8. CapitalizeWords stays in UTF-16 throughout.
 */
#include "core/utils/unicode.h"

#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace Varnholt::Framework::Core {
namespace {

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
}

// Marks count, so a combining accent stays with its letter, and so does the apostrophe: "don't" is
// one word and becomes "Don't", not "Don'T".
bool ContinuesWord(char16_t character) {
    return character == u'\'' || (U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    icu::UnicodeString(text.data(), static_cast<int>(text.size())).toUTF8String(result);
    return result;
}

std::string ShownForLog(std::u16string_view text, std::size_t longest) {
    constexpr std::u16string_view kHex = u"0123456789ABCDEF";
    std::u16string shown;
    for (const char16_t letter : text) {
        // Tested before each unit is added. An escape adds up to four units, so the text can pass
        // the limit by three; the final substr cuts that off.
        if (shown.size() >= longest) break;
        if (letter >= 0x20 && (letter < 0x7F || letter > 0x9F)) {
            shown += letter;
        } else if (letter == u'\n' || letter == u'\r' || letter == u'\t') {
            shown += letter == u'\n' ? u"\\n" : letter == u'\r' ? u"\\r" : u"\\t";
        } else {
            // Units that get here are below 0x20 or from 0x7F to 0x9F, so two hexadecimal digits
            // are enough.
            shown += {u'\\', u'x', kHex[letter >> 4], kHex[letter & 0xF]};
        }
    }
    return ToUtf8(shown.substr(0, longest));
}

std::string ShownForLog(std::string_view text, std::size_t longest) {
    // A UTF-16 unit takes at most three bytes, or two units four.
    return ShownForLog(ToUtf16(text.substr(0, 3 * longest)), longest);
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString decoded = Decode(text);
    return {decoded.getBuffer(), static_cast<std::size_t>(decoded.length())};
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Full case folding may change the length, so "Straße" equals "STRASSE".
    return Decode(a).caseCompare(Decode(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::u16string CapitalizeWords(std::u16string_view text, const char* locale) {
    icu::UnicodeString result;
    while (!text.empty()) {
        // A word starts at a letter; any other unit is taken alone. Each pass therefore removes at
        // least one unit, and the loop ends.
        const auto wordEnd = u_isalpha(text.front()) ? std::ranges::find_if_not(text, ContinuesWord) : text.begin() + 1;
        const icu::UnicodeString word(text.data(), static_cast<int>(wordEnd - text.begin()));
        // Without a lower-case letter the piece is copied as it is, which also carries spaces and
        // punctuation over: "USA" stays, "hELLO" becomes "Hello".
        if (std::none_of(text.begin(), wordEnd, u_islower)) {
            result += word;
        } else {
            result += icu::UnicodeString(word, 0, 1).toUpper(locale) + icu::UnicodeString(word, 1).toLower(locale);
        }
        text.remove_prefix(word.length());
    }
    return {result.getBuffer(), static_cast<std::size_t>(result.length())};
}

}  // namespace Varnholt::Framework::Core
