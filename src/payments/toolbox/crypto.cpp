/*
 * Wraps OpenSSL's digests and random generator, and turns their failures into exceptions.
 * RandomInt and RandomText both draw on RandomBytes, so a failing source throws there too.
 */
#include "payments/toolbox/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <vector>

namespace Crypto {
namespace {

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::vector<unsigned char> digest(EVP_MD_get_size(kind));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr)) {
        throw std::runtime_error("The digest is not available");
    }
    // Two digits for each byte, so MD5's 16 bytes give 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The secure random source has failed");
    }
    return bytes;
}

// The lower bound is included and must be below the upper one, since equal bounds would divide by
// zero. With bounds 5 and 15, random bits of 17 give 5 + 7 = 12.
int RandomInt(int min, int maxExcluded) {
    // From 64 bits, the remainder's bias is far too small to matter.
    std::uint64_t bits = 0;
    std::memcpy(&bits, RandomBytes(sizeof bits).data(), sizeof bits);
    return min + static_cast<int>(bits % static_cast<std::uint64_t>(maxExcluded - min));
}

// Characters are drawn independently and may repeat. A length of zero or less gives the empty
// text.
std::string RandomText(std::string_view alphabet, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[RandomInt(0, static_cast<int>(alphabet.size()))];
    return text;
}

}  // namespace Crypto
