/*
 * Checks the signatures of two kinds of request and seals or opens the encrypted texts. Both
 * checks put the fields in the same order, append a secret and compare a hex digest with the field
 * "signature"; they differ in how they join the pairs and in the hash. The ciphers share one
 * AES-CBC routine, wrapped in layers of Base64 and, for envelopes, zlib. Nothing is kept between
 * calls, as the keys are passed in each time.
 */
#include "sandbox_server/signing.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace sandbox {
namespace {

constexpr std::size_t kBlock = 16;
constexpr std::size_t kMaxMessageBytes = 1 << 20;

using Bytes = std::vector<unsigned char>;

Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string TextOf(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string HexDigest(const EVP_MD* kind, const std::string& text) {
    Bytes digest(EVP_MD_get_size(kind));
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, kind, nullptr);
    return Hex(digest);
}

std::string Base64(const Bytes& bytes) {
    // Four digits for every three bytes begun, plus the zero that EVP_EncodeBlock appends: 16
    // bytes need 6 * 4 + 1 = 25. The resize to its return value, 24, drops that zero.
    Bytes digits((bytes.size() + 2) / 3 * 4 + 1);
    digits.resize(EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size())));
    return TextOf(digits);
}

// Empty for what is not Base64.
Bytes FromBase64(const std::string& text) {
    Bytes bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), BytesOf(text).data(), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as decoded bytes: "YQ==" gives 3, and both tests hold, so 3 -
    // 2 = 1 byte stays. On failure it returns -1, which max turns into an empty result.
    const int padding = text.ends_with("==") + text.ends_with('=');
    bytes.resize(std::max(length - padding, 0));
    return bytes;
}

// The key's length picks the cipher: 32 bytes give aes-256-cbc, and a length without a cipher
// gives nothing. The vector must hold 16 bytes, which is not checked. When decrypting, wrong
// padding also gives nothing.
std::optional<Bytes> AesCbc(bool encrypt, const std::string& key, const Bytes& vector, const Bytes& input) {
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", key.size() * 8).c_str());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> run(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
    // Encrypting pads by 1 to 16 bytes, so 16 bytes of input become 32.
    Bytes output(input.size() + kBlock);
    int body = 0;
    int tail = 0;
    if (!cipher || !EVP_CipherInit(run.get(), cipher, BytesOf(key).data(), vector.data(), encrypt) ||
        !EVP_CipherUpdate(run.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(run.get(), output.data() + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

// In dictionary order, as far as parameter names need it: case is ignored, and "_" comes before digits.
std::vector<std::pair<std::string, std::string>> SignedPairs(Fields fields) {
    // The signature can't cover itself. The fields are a copy, so the caller's map keeps it.
    fields.erase("signature");
    std::vector<std::pair<std::string, std::string>> pairs(fields.begin(), fields.end());
    // In plain byte order "_" would come after digits and capitals. Rank 0 puts "order_no" before
    // "orderId".
    const auto rank = [](unsigned char letter) { return letter == '_' ? 0 : std::tolower(letter); };
    // Names that differ only in case compare as equal, and a stable sort leaves them in the map's
    // order.
    std::ranges::stable_sort(pairs, [&](const auto& a, const auto& b) {
        return std::ranges::lexicographical_compare(a.first, b.first, {}, rank, rank);
    });
    return pairs;
}

}  // namespace

Keys Keys::Random() {
    // The 32 hex digits are used as text, so each key has 32 bytes and fits AES-256.
    constexpr std::size_t kDigits = 32;
    return {RandomHex(kDigits), RandomHex(kDigits), RandomHex(kDigits), RandomHex(kDigits)};
}

std::string ValueOf(const Fields& fields, const std::string& name) {
    return fields.contains(name) ? fields.at(name) : "";
}

bool HasPayCenterSignature(const Fields& fields, const Keys& keys) {
    std::string text;
    // The field a=1 adds "YQ==MQ==&". The last pair keeps its "&" too, and the secret follows it
    // directly.
    for (const auto& [name, value] : SignedPairs(fields)) text += Base64(BytesOf(name)) + Base64(BytesOf(value)) + "&";
    return ValueOf(fields, "signature") == HexDigest(EVP_md5(), text + keys.appSecret);
}

bool HasGameServerSignature(const Fields& fields, const Keys& keys) {
    std::string text;
    for (const auto& [name, value] : SignedPairs(fields)) {
        // Here "&" stands only between pairs: a=1 and b=2 give "a=1&b=2", followed directly by the
        // key. The field "file" is not covered by the signature.
        if (name != "file") text += (text.empty() ? "" : "&") + name + "=" + value;
    }
    return ValueOf(fields, "signature") == HexDigest(EVP_sha1(), text + keys.authKey);
}

std::optional<std::string> OpenEnvelope(const std::string& encrypted, const Keys& keys) {
    const Bytes packed = FromBase64(encrypted);
    // uncompress can't enlarge its output, so a message that unpacks to more than this fails and
    // doesn't open. On the way in, length is the room available; on the way out, it is the size
    // used.
    Bytes digits(kMaxMessageBytes);
    uLongf length = digits.size();
    if (uncompress(digits.data(), &length, packed.data(), packed.size()) != Z_OK) return std::nullopt;
    digits.resize(length);

    // Any vector will do: it only affects the first block, which is filler.
    const std::optional<Bytes> plain = AesCbc(false, keys.messageKey, Bytes(kBlock), FromBase64(TextOf(digits)));
    // A shorter text would lack the filler block that is cut off next.
    if (!plain || plain->size() < kBlock) return std::nullopt;
    return TextOf(*plain).substr(kBlock);
}

// The 16 hex digits serve directly as the 16 bytes of the vector and are sent in the clear before
// the "#". The script is put in Base64 before it is encrypted, so a reader has to decode twice. If
// the secret's length fits no cipher, nothing follows the "#".
std::string SealScript(const std::string& script, const Keys& keys) {
    const std::string vector = RandomHex(kBlock);
    const Bytes encoded = BytesOf(Base64(BytesOf(script)));
    return vector + "#" + Base64(AesCbc(true, keys.appSecret, BytesOf(vector), encoded).value_or(Bytes()));
}

std::string Compressed(const std::string& text) {
    // compressBound gives the largest size the packed text can have; compress then sets length to
    // the real one.
    uLongf length = compressBound(text.size());
    Bytes packed(length);
    compress(packed.data(), &length, BytesOf(text).data(), text.size());
    packed.resize(length);
    return Base64(packed);
}

// The number of digits should be even, as half a byte is dropped: 5 gives 4 digits. Without random
// bytes it throws, so that no predictable key is handed out.
std::string RandomHex(std::size_t digits) {
    Bytes bytes(digits / 2);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no random source");
    return Hex(bytes);
}

}  // namespace sandbox
