#include "presentation/values/user.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <span>

#include "core/utils/unicode.h"
#include "core/utils/unique_id_utils.h"
#include "engine/app/preferences.h"
#include "engine/base/statics.h"
#include "util/text/text.h"

namespace Varnholt::Framework::Core {
namespace {

struct State {
    std::optional<std::string> localId;
    std::optional<std::string> customId;
};
Static<State> state;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

Digest Sha256(std::string_view text) {
    Digest digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return digest;
}

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

const std::string& User::LocalId() {
    if (!state->localId) state->localId = LoadOrCreateLocalId();
    return *state->localId;
}

const std::optional<std::string>& User::CustomId() {
    return state->customId;
}

void User::SetCustomId(std::string_view id) {
    state->customId = Sanitize(id);
}

std::string User::GetId() {
    return HasCustomId() ? *CustomId() : LocalId();
}

std::string User::GetIdAsGuidFromSha256() {
    Digest digest = Sha256(GetId());
    const std::span bytes(digest);
    const std::array<std::span<unsigned char>, 3> littleEndian{bytes.subspan(0, 4), bytes.subspan(4, 2),
                                                               bytes.subspan(6, 2)};

    std::string guid;
    for (const auto field : littleEndian) {
        std::ranges::reverse(field);
        guid += Hex(field) + '-';
    }
    return guid + Hex(bytes.subspan(8, 2)) + '-' + Hex(bytes.subspan(10, 6));
}

std::optional<std::string> User::Sanitize(std::string_view text) {
    std::string trimmed = ToUtf8(TrimWhiteSpace(ToUtf16(text)));
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

std::string User::Sha256Hex(std::string_view text) {
    return Hex(Sha256(text));
}

std::string User::LoadOrCreateLocalId() {
    std::string id = Preferences::GetString(LocalIdKey);
    if (!id.empty()) return id;

    id = UniqueIDUtils::GetUniqueID();
    std::erase(id, '-');
    Preferences::SetString(LocalIdKey, id);
    Preferences::Save();
    return id;
}

}  // namespace Varnholt::Framework::Core
