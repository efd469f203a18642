/*
 * Encodes and decodes the text of addresses and forms, and judges addresses by their host. The
 * address checks stand on one another: IsSecureUrl asks IsLoopbackUrl, and both rely on what
 * HostOf extracts. An address that HostOf turns down with an empty string therefore fails both.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lowered;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const std::string wanted = Lowered(name);
    for (const auto& [key, value] : headers) {
        // The first match wins, so a header sent twice yields its earlier value.
        if (Lowered(key) == wanted) return value;
    }
    return {};
}

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    constexpr std::string_view kMarks = "-._~";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The 0x80 test keeps the locale out of it: bytes of UTF-8 letters are escaped one by one,
        // and a blank becomes "%20", not "+".
        if ((byte < 0x80 && std::isalnum(byte)) || kMarks.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += {'%', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be present and read as hex. "%41" gives "A", while "%4G" or a "%" near
        // the end stays as it stands.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string EncodeForm(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return form;
}

std::string HostOf(std::string_view url) {
    const std::string address = Lowered(url);
    if (!address.starts_with("http://") && !address.starts_with("https://")) return {};
    std::string host = address.substr(address.find("//") + 2);
    host = host.substr(0, host.find_first_of("/\\?#"));
    if (const auto user = host.rfind('@'); user != std::string::npos) host.erase(0, user + 1);
    // After the scheme, "me@Shop:8080/x" has by now shrunk to "shop:8080", and the port goes here.
    // A bracketed IPv6 host keeps its brackets and inner colons; without the closing one, npos + 1
    // is 0 and the host is empty.
    return host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':'));
}

bool IsLoopbackUrl(std::string_view url) {
    const std::string host = HostOf(url);
    in_addr address{};
    // The whole 127.x.y.z block counts, by its top byte. inet_pton takes four decimal parts only,
    // so a name that merely begins with "127." doesn't pass.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool IsSecureUrl(std::string_view url) {
    // URL parsers disagree on where the host ends once a backslash is involved.
    if (HostOf(url).empty() || url.substr(0, url.find_first_of("?#")).find('\\') != url.npos) return false;
    return strncasecmp(url.data(), "https", 5) == 0 || IsLoopbackUrl(url);
}

}  // namespace platform
