// What a save file holds, as plain values that another thread can encode, and its MS-NRBF form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Immutable, so that a snapshot shares it with the live record instead of copying it. Null when there is no text.
using SharedText = std::shared_ptr<const std::string>;

struct SaveSnapshot {
    // How much of its file a loaded snapshot holds. Set by the read; no file keeps it.
    enum class Damage : std::uint8_t {
        None,
        PartRead,  // the file, or an entry of it, could not be read whole: what could be is kept
        Unread,    // nothing could be read
    };

    struct Entry {
        std::int32_t hash = 0;
        SharedText json;
        bool restored = false;
    };

    std::vector<Entry> entries;
    float gameTime = 0;
    std::uint64_t lastExitTime = 0;  // 62 bits of ticks below two bits of kind
    float lastFlushTime = 0;
    float time = 0;
    Damage damage = Damage::None;

    std::string Encode() const;
    // Reads the entries' hashes and texts, the play time and the exit time from any valid encoding of a save.
    // Throws nrbf::FormatError, also where a class lacks one of these members or names one that it doesn't have, and
    // where two entries have one key.
    static SaveSnapshot Decode(std::string_view bytes);
    // What a file that Decode refuses still holds, as one cut short: the play time and the exit time, or none where
    // they can't be read, and the entries that were read whole, in their order. An entry that its damage reaches is
    // left out, as is one whose class lacks its hash or its text, and one under the key of an earlier one. Throws
    // nrbf::FormatError where no entry is left.
    static SaveSnapshot Salvage(std::string_view bytes);
};

}  // namespace Varnholt::Framework::Core
