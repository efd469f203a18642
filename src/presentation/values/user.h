// The player's identity on this device: a random id that is stored, or a custom id that is only kept in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

class User {
public:
    static constexpr std::string_view LocalIdKey = "user_local_id_v1";

    // 32 hexadecimal digits, made and stored on first use.
    static const std::string& LocalId();

    static const std::optional<std::string>& CustomId();
    static bool HasCustomId() { return CustomId().has_value(); }
    // A blank text clears it.
    static void SetCustomId(std::string_view id);

    // The custom id if there is one, else the local id.
    static std::string GetId();
    static std::string GetIdSha256Hex() { return Sha256Hex(GetId()); }
    // The digest's first 16 bytes as a GUID's text, in the 8-4-4-4-12 form.
    static std::string GetIdAsGuidFromSha256();

    // Trims white space; nothing is left of a blank text.
    static std::optional<std::string> Sanitize(std::string_view text);
    static std::string Sha256Hex(std::string_view text);

private:
    static std::string LoadOrCreateLocalId();
};

}  // namespace Varnholt::Framework::Core
