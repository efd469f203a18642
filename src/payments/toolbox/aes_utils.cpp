/*
 * Encrypts and decrypts messages in two layouts that one decryption routine can read, because both
 * begin with 16 bytes that serve as the vector for the rest. Each encryption draws fresh random
 * bytes, so the same text gives a different message each time. AESEncrypt and AESDecrypt turn
 * exceptions into a logged error and an empty optional.
 */
#include "payments/toolbox/aes_utils.h"

#include "payments/module/debug_log.h"
#include "payments/toolbox/crypto.h"
#include "payments/toolbox/helper_funcs.h"

namespace {

constexpr std::size_t kBlock = AESTool::kBlockBytes;

// In CBC a block needs only the key and the ciphertext block before it, so the first 16 bytes are
// split off and never decrypted themselves.
std::string DecryptAfterFirstBlock(const std::string& key, std::string_view base64, PaddingMode padding) {
    const std::string bytes = HelperFuncs::Base64StringToString(base64);
    if (bytes.size() < kBlock) throw std::invalid_argument("The message is shorter than its vector");
    return AESTool{key, bytes.substr(0, kBlock), AESUtils::cipherMode, padding}.GetCrypto(false)(bytes.substr(kBlock));
}

}  // namespace

std::optional<std::string> AESUtils::AESEncrypt(const std::string& encryptKey, std::string_view plainText) {
    try {
        // The leading block must not be the vector itself: the two would cancel, and equal messages would look equal.
        const AESTool cipher{encryptKey, Crypto::RandomBytes(kBlock), cipherMode};
        // For a text of 5 bytes, 21 are encrypted and padded to 32. The receiver uses the first 16
        // as the vector and gets the 5 back from the other 16.
        return cipher.Encrypt(Crypto::RandomBytes(kBlock).append(plainText));
    } catch (const std::exception& failure) {
        DebugLog::LogError("AESEncrypt fail {}", failure.what());
        return std::nullopt;
    }
}

std::optional<std::string> AESUtils::AESDecrypt(const std::string& encryptKey, std::string_view encryptedBytes) {
    try {
        return DecryptAfterFirstBlock(encryptKey, encryptedBytes, PaddingMode::PKCS7);
    } catch (const std::exception& failure) {
        DebugLog::LogError("AESDecrypt fail {}", failure.what());
        return std::nullopt;
    }
}

std::string AESUtils::AESDecryptBytes(const std::string& encryptKey, std::string_view encryptedBytes) {
    // A text of 5 bytes comes back as 16, with 11 bytes of padding at its end.
    return DecryptAfterFirstBlock(encryptKey, encryptedBytes, PaddingMode::None);
}

std::string AESUtils::AesEncrypt2(const std::string& key, std::string_view data) {
    const AESTool cipher{key, Crypto::RandomBytes(kBlock), cipherMode};
    return HelperFuncs::StringToBase64String(cipher.IV + cipher.GetCrypto(true)(data));
}

std::string AESUtils::AesDecrypt2(const std::string& key, std::string_view encryptedData) {
    return DecryptAfterFirstBlock(key, encryptedData, PaddingMode::PKCS7);
}
