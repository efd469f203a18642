/*
 * Runs OpenSSL's AES over byte strings in both directions through one function. Encrypt and
 * Decipher put Base64 around the transform from GetCrypto, and that transform hands its bytes to
 * Run, which gets the cipher from CipherOf. The key and vector are checked when a transform runs,
 * not when it is made.
 */
#include "payments/toolbox/aes_tool.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <memory>

#include "payments/toolbox/helper_funcs.h"

namespace {

constexpr std::size_t kBlock = AESTool::kBlockBytes;

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The key's length picks the cipher: 32 bytes in CBC mode give "aes-256-cbc", while 20 bytes give
// "aes-160-cbc", which OpenSSL does not know. The names must stay in the order of CipherMode,
// whose value is the index.
const EVP_CIPHER* CipherOf(const AESTool& tool) {
    constexpr const char* kModeNames[] = {"cbc", "ecb", "ofb", "cfb"};
    const std::string name = fmt::format("aes-{}-{}", tool.Key.size() * 8, kModeNames[static_cast<int>(tool.Model)]);
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(name.c_str());
    if (!cipher) throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
    if (tool.IV.size() != kBlock) throw std::invalid_argument("An AES vector has 16 bytes");
    return cipher;
}

std::string Run(const AESTool& tool, bool isEncrypt, std::string input) {
    // Zeros fill the last block, so 20 bytes become 32 while 16 stay 16. Decryption leaves them in
    // place.
    if (isEncrypt && tool.Padding == PaddingMode::Zeros) input.resize((input.size() + kBlock - 1) / kBlock * kBlock);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // PKCS7 can add a whole block: 16 bytes of input give 32.
    std::string output(input.size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    int finalLength = 0;
    const bool isDone =
        EVP_CipherInit_ex(context.get(), CipherOf(tool), nullptr, Bytes(tool.Key), Bytes(tool.IV), isEncrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), tool.Padding == PaddingMode::PKCS7) &&
        EVP_CipherUpdate(context.get(), out, &length, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + length, &finalLength);
    if (!isDone) throw std::invalid_argument("The data has the wrong length or padding");
    output.resize(length + finalLength);
    return output;
}

}  // namespace

AESTool::Transform AESTool::GetCrypto(bool isEncrypt) const {
    // The copy of the tool lets the transform outlive it.
    return [tool = *this, isEncrypt](std::string_view bytes) { return Run(tool, isEncrypt, std::string(bytes)); };
}

std::string AESTool::Encrypt(std::string_view content) const {
    return HelperFuncs::StringToBase64String(GetCrypto(true)(content));
}

std::string AESTool::Decipher(std::string_view base64Str) const {
    return GetCrypto(false)(HelperFuncs::Base64StringToString(base64Str));
}
