/*
 * Checks and converts text for views, starts image downloads and compares dates. The text checks
 * work on views of the caller's string and report a bad address as false, while the strict date
 * reader throws. Address checking first strips blanks and a display name, then tests the name and
 * the host separately with the small helpers above it.
 */
#include "core/views/utils.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/utils/unicode.h"
#include "core/views/download_image_handler.h"

namespace Varnholt::Framework {
namespace {

constexpr const char* kNoLanguage = "";

std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsEnclosed(std::string_view text, char open, char close) {
    return text.size() > 2 && text.front() == open && text.back() == close && text.find(close, 1) == text.size() - 1;
}

// Words without spaces or punctuation of the address's own, joined by single dots.
bool IsDottedName(std::string_view text) {
    // Taking the letter as unsigned keeps bytes above 0x7F, such as those of UTF-8 text, from
    // comparing as negative and being refused as control characters.
    const auto isControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7F; };
    return !text.empty() && !text.starts_with('.') && !text.ends_with('.') && text.find("..") == text.npos &&
           text.find_first_of("()<>[]:;@\\,\"") == text.npos && std::ranges::none_of(text, isControl);
}

}  // namespace

bool Utils::IsEmpty(std::optional<std::string_view> value) {
    // No value, an empty text and a text of white space alone all count as empty, since all_of is
    // true for an empty range.
    return !value || std::ranges::all_of(ToUtf16(*value), u_isUWhiteSpace);
}

std::string Utils::ToTitleCase(std::string_view value) {
    return ToUtf8(CapitalizeWords(ToUtf16(value), kNoLanguage));
}

bool Utils::IsValid(std::string_view emailaddress) {
    std::string_view address = TrimSpaces(emailaddress);
    // "Shop <a@b>" has 10 characters with '<' at 5, so substr(6, 3) leaves "a@b".
    if (const size_t open = address.rfind('<'); open != address.npos && address.ends_with('>')) {
        address = address.substr(open + 1, address.size() - open - 2);
    }
    // The last '@' divides the address, because a quoted name may hold one itself: "a@b"@host
    // splits before host.
    const size_t at = address.rfind('@');
    if (at == address.npos) return false;

    const std::string_view name = address.substr(0, at);
    const std::string_view host = address.substr(at + 1);
    return (IsDottedName(name) || IsEnclosed(name, '"', '"')) && (IsDottedName(host) || IsEnclosed(host, '[', ']'));
}

void Utils::DownloadImage(std::string url, std::function<void(Sprite)> callback) {
    const auto handler = SceneObject::Create("Image Download").AddComponent<DownloadImageHandler>();
    handler->StartDownload(std::move(url), std::move(callback));
}

DateTime Utils::CovertToDateTime(std::optional<std::string_view> dateTime) {
    // Only a missing value gives the earliest date; an empty text still goes to the strict reader.
    return dateTime ? CovertToDateTimeWithOutUtc(*dateTime) : DateTime::MinValue();
}

DateTime Utils::CovertToDateTimeWithOutUtc(std::string_view dateTime) {
    if (const auto parsed = DateTime::ParseExact(dateTime, "yyyy-MM-dd HH:mm:ss")) return *parsed;
    throw std::invalid_argument("The text is not a date and time");
}

double Utils::GetTotalSeconds(DateTime final, DateTime current) {
    // Under the default rounding mode a half goes to the even second: 2.5 gives 2, and 3.5 gives
    // 4.
    return std::nearbyint((final - current).Duration().TotalSeconds());
}

}  // namespace Varnholt::Framework
