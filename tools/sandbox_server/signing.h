// The server's side of the signatures and ciphers. It shares no code with the game, so that each checks the other.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace sandbox {

struct Keys {
    std::string appKey;
    std::string appSecret;  // also an AES key: 16, 24 or 32 bytes
    std::string authKey;
    std::string messageKey;  // an AES key

    static Keys Random();
};

using Fields = std::map<std::string, std::string>;

// Empty when absent.
std::string ValueOf(const Fields& fields, const std::string& name);

// Whether the field "signature" vouches for the others.
bool HasPayCenterSignature(const Fields& fields, const Keys& keys);
bool HasGameServerSignature(const Fields& fields, const Keys& keys);

// The body within an envelope's "encrypted"; nothing when it doesn't open.
std::optional<std::string> OpenEnvelope(const std::string& encrypted, const Keys& keys);
// A card reply's helper: "VECTOR#CIPHERTEXT".
std::string SealScript(const std::string& script, const Keys& keys);
// The form of a compressed reply.
std::string Compressed(const std::string& text);

std::string RandomHex(std::size_t digits);

}  // namespace sandbox
