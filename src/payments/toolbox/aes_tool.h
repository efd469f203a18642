// AES with a key and a vector that the caller gives. Bytes are held in strings.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class CipherMode { CBC, ECB, OFB, CFB };
enum class PaddingMode { None, PKCS7, Zeros };

// Throws std::invalid_argument for a key, vector or input that does not fit.
struct AESTool {
    using Transform = std::function<std::string(std::string_view bytes)>;

    static constexpr std::size_t kBlockBytes = 16;

    std::string Key;  // 16, 24 or 32 bytes
    std::string IV;   // 16 bytes
    CipherMode Model = CipherMode::CBC;
    PaddingMode Padding = PaddingMode::PKCS7;

    Transform GetCrypto(bool isEncrypt) const;
    std::string Encrypt(std::string_view content) const;  // gives Base64
    std::string Decipher(std::string_view base64Str) const;
};
