/*
 * Draws 16 random bytes from OpenSSL, sets the version and variant bits over them and writes them
 * as hyphenated hexadecimal text; it throws when no random bytes come.
 */
#include "core/utils/unique_id_utils.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Varnholt::Framework::Core::UniqueIDUtils {

std::string GetUniqueID() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system gave no random bytes");
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // the version
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the variant
    std::string id = fmt::format("{:02x}", fmt::join(bytes, ""));
    // Goes from left to right, so each position already counts the hyphens before it: 32 digits
    // become groups of 8, 4, 4, 4 and 12.
    for (const int hyphen : {8, 13, 18, 23}) id.insert(hyphen, "-");
    return id;
}

}  // namespace Varnholt::Framework::Core::UniqueIDUtils
