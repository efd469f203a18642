/*
 * Decides which characters and e-mail addresses an input field accepts. The character checks are
 * built from a few basic ones for ASCII letters and digits, so a change to IsEnNameChar or
 * IsNumberChar reaches nearly all the others. Only the two cash checks look at the text already in
 * the field; the others judge the character alone, not its place or number.
 */
#include <algorithm>

#include "core/utils/unicode.h"
#include "payments/toolbox/helper_funcs.h"
#include "util/text/text.h"

namespace HelperFuncs {
namespace {

constexpr std::u32string_view InvalidFilePathNameChars = U"\"<>|:*?\\/";  // and the control characters
constexpr std::u32string_view InvalidCustomChars = U" \r\n'\"~`!@#$%^&*()+=><|{}/\\:;,?.\u3002\uFF0C";
constexpr std::u16string_view mailReg = uR"(\A([0-9A-Za-z\-_\.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?)\z)";

constexpr auto kNowhere = std::string_view::npos;

bool IsAmong(char32_t character, std::u32string_view set) {
    return set.find(character) != kNowhere;
}

}  // namespace

bool IsEmailString(std::string_view email) {
    std::string lowered(email);
    // The pattern has only small letters in the domain, so capitals are lowered before the match.
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // A full match is replaced by nothing, so an empty result means that the address fits. An
    // empty address would look the same and is ruled out first.
    return !email.empty() && Varnholt::ReplaceMatches(Varnholt::ToUtf16(lowered), mailReg, u"").empty();
}

bool IsEmailStringOld(std::string_view email) {
    const std::size_t at = email.find('@');
    const std::size_t lastPoint = email.rfind('.');
    if (std::ranges::count(email, '@') != 1 || at == 0 || email.ends_with('@') || lastPoint == kNowhere) return false;
    return lastPoint != at + 1 && !email.ends_with('.') && email.find_first_of("_-", lastPoint) == kNowhere &&
           email.find("..") == kNowhere;
}

// The dollar sign is allowed once, at whatever place it is typed.
bool IsCashChar(std::string_view text, char32_t addedChar) {
    return IsCashCharNoMark(text, addedChar) || (addedChar == '$' && text.find('$') == kNowhere);
}

// With "12.5" in the field, a 7 passes but a second point does not.
bool IsCashCharNoMark(std::string_view text, char32_t addedChar) {
    return IsNumberChar(addedChar) || (addedChar == '.' && text.find('.') == kNowhere);
}

// Characters outside both lists pass, among them the hyphen, the underscore and Chinese letters.
// The comparison with the space keeps out the control characters.
bool IsValidChar(char32_t addedChar) {
    return addedChar >= ' ' && !IsAmong(addedChar, InvalidFilePathNameChars) && !IsAmong(addedChar, InvalidCustomChars);
}

bool IsAccountChar(char32_t addedChar) {
    return IsLetterNumberChar(addedChar);
}

bool IsLetterNumberChar(char32_t addedChar) {
    return IsEnNameChar(addedChar) || IsNumberChar(addedChar);
}

bool IsEnNameChar(char32_t addedChar) {
    return (addedChar >= 'a' && addedChar <= 'z') || (addedChar >= 'A' && addedChar <= 'Z');
}

bool IsCountryCodeChar(char32_t addedChar) {
    return IsEnNameChar(addedChar);
}

// Only ASCII digits count, so the full-width digits of East Asian keyboards are refused.
bool IsNumberChar(char32_t addedChar) {
    return addedChar >= '0' && addedChar <= '9';
}

bool IsPhoneNumberChar(char32_t addedChar) {
    return IsNumberChar(addedChar) || addedChar == '+';
}

bool IsCardNumberChar(char32_t addedChar) {
    return IsNumberChar(addedChar) || addedChar == ' ';
}

bool IsCardDateChar(char32_t addedChar) {
    return IsNumberChar(addedChar) || addedChar == '/';
}

bool IsCreditDateChar(char32_t addedChar) {
    return IsCardDateChar(addedChar);
}

bool IsCityChar(char32_t addedChar) {
    return IsEnNameChar(addedChar) || addedChar == ' ';
}

bool IsStateChar(char32_t addedChar) {
    return IsCityChar(addedChar);
}

bool IsLetterNameChar(char32_t addedChar) {
    return IsLetterNumberChar(addedChar) || IsAmong(addedChar, U" ._");
}

bool IsEmailChar(char32_t addedChar) {
    return IsLetterNumberChar(addedChar) || IsAmong(addedChar, U"-.@_");
}

// The range is Unicode's main block of CJK ideographs, without its extensions.
bool IsChineseLetter(int code) {
    return code >= 0x4E00 && code <= 0x9FFF;
}

}  // namespace HelperFuncs
