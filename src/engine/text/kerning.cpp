// The numbers added to positions below are the byte offsets of fields in OpenType's tables.
#include "engine/text/kerning.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kHasAdvance = 0x4;

}  // namespace

// Collects the positions of the pair tables once, so that Between needn't walk the lookup lists.
// Empty input reads as zero lookups and leaves nothing to search.
Kerning::Kerning(std::vector<std::uint8_t> gposTable) : bytes(std::move(gposTable)) {
    const std::size_t lookups = Follow(0, 8);
    for (unsigned i = 0; i < Word(lookups); ++i) {
        const std::size_t lookup = Follow(lookups, 2 + 2 * i);
        for (unsigned k = 0; k < Word(lookup + 4); ++k) {
            const std::size_t table = Follow(lookup, 6 + 2 * k);
            if (Word(lookup) == kPairLookup) {
                pairTables.push_back(table);
            } else if (Word(lookup) == kExtensionLookup && Word(table + 2) == kPairLookup) {
                // An extension holds a 32-bit offset from its own start, in two words: 1 and 0x200
                // make 0x10200.
                pairTables.push_back(table + (Word(table + 4) << 16 | Word(table + 6)));
            }
        }
    }
}

int Kerning::Between(unsigned first, unsigned second) const {
    for (const std::size_t pairs : pairTables) {
        // The first table with an answer wins, even when that answer is 0.
        if (const auto adjustment = Look(pairs, first, second)) return *adjustment;
    }
    return 0;
}

unsigned Kerning::Word(std::size_t at) const {
    // The high byte comes first: 0x01 and 0x2C give 300.
    return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

std::optional<std::size_t> Kerning::FindRange(std::size_t table, unsigned glyph) const {
    for (unsigned i = 0; i < Word(table + 2); ++i) {
        const std::size_t range = table + 4 + 6 * i;
        // Ranges are sorted by glyph, so no later one can match.
        if (glyph < Word(range)) break;
        if (glyph <= Word(range + 2)) return range;
    }
    return std::nullopt;
}

std::optional<unsigned> Kerning::CoverageIndex(std::size_t coverage, unsigned glyph) const {
    if (Word(coverage) == 1) {
        for (unsigned i = 0; i < Word(coverage + 2); ++i) {
            if (Word(coverage + 4 + 2 * i) == glyph) return i;
        }
    } else if (const auto range = FindRange(coverage, glyph)) {
        // A range of 40 to 49 that starts at index 5 puts glyph 43 at 8.
        return Word(*range + 4) + glyph - Word(*range);
    }
    return std::nullopt;
}

unsigned Kerning::ClassOf(std::size_t classes, unsigned glyph) const {
    if (Word(classes) == 1) {
        // A glyph below the first one wraps to a huge unsigned number, so the single comparison
        // below rejects both sides.
        const unsigned index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    const auto range = FindRange(classes, glyph);
    return range ? Word(*range + 4) : 0;
}

std::optional<int> Kerning::Look(std::size_t pairs, unsigned first, unsigned second) const {
    const unsigned fields = Word(pairs + 4);
    const auto index = CoverageIndex(Follow(pairs, 2), first);
    if (!index || !(fields & kHasAdvance)) return std::nullopt;

    // Each set bit in the two format words stands for one 2-byte value in the record.
    const std::size_t recordSize = 2 * (std::popcount(fields) + std::popcount(Word(pairs + 6)));
    const auto advanceIn = [&](std::size_t record) {
        // Values for lower bits come before the advance: with fields 0x5 there is one, so the
        // advance sits 2 bytes in. The cast restores the sign, so 0xFFCE gives -50.
        return static_cast<std::int16_t>(Word(record + 2 * std::popcount(fields & (kHasAdvance - 1))));
    };

    const bool byClass = Word(pairs) == 2;
    if (byClass) {
        const std::size_t row = ClassOf(Follow(pairs, 8), first);
        const std::size_t column = ClassOf(Follow(pairs, 10), second);
        // Records fill a grid row by row: with 5 columns, row 2 and column 3 give record 13.
        // Unlisted glyphs are class 0, so a covered first glyph gets an answer here whatever the
        // second is.
        return advanceIn(pairs + 16 + (row * Word(pairs + 14) + column) * recordSize);
    }
    const std::size_t partners = Follow(pairs, 10 + 2 * *index);
    for (unsigned i = 0; i < Word(partners); ++i) {
        const std::size_t partner = partners + 2 + i * (2 + recordSize);
        if (Word(partner) == second) return advanceIn(partner + 2);
    }
    return std::nullopt;
}

}  // namespace engine
