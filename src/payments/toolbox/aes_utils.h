// The encryption of game-server messages: AES-CBC with PKCS7 padding, as Base64.
#pragma once

#include <optional>

#include "payments/toolbox/aes_tool.h"

class AESUtils {
public:
    static constexpr CipherMode cipherMode = CipherMode::CBC;

    // The vector is not sent: a random block leads the message, and the receiver takes its ciphertext as the vector
    // of the rest. These two log a failure and give nothing.
    static std::optional<std::string> AESEncrypt(const std::string& encryptKey, std::string_view plainText);
    static std::optional<std::string> AESDecrypt(const std::string& encryptKey, std::string_view encryptedBytes);

    // The rest throw as AESTool does. This one leaves the padding in place.
    static std::string AESDecryptBytes(const std::string& encryptKey, std::string_view encryptedBytes);
    // A second layout, with the vector in the clear before the ciphertext.
    static std::string AesEncrypt2(const std::string& key, std::string_view data);
    static std::string AesDecrypt2(const std::string& key, std::string_view encryptedData);
};
