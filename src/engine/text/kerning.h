// Pair kerning from an OpenType font's GPOS table, which FreeType itself doesn't read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Kerning {
public:
    Kerning() = default;
    explicit Kerning(std::vector<std::uint8_t> gposTable);

    // What to add to the first glyph's advance, in font units.
    int Between(unsigned first, unsigned second) const;

private:
    // Reads outside the table give zero, so a damaged font kerns badly and nothing worse.
    unsigned Word(std::size_t at) const;
    std::size_t Follow(std::size_t base, std::size_t field) const { return base + Word(base + field); }
    std::optional<std::size_t> FindRange(std::size_t table, unsigned glyph) const;
    std::optional<unsigned> CoverageIndex(std::size_t coverage, unsigned glyph) const;
    unsigned ClassOf(std::size_t classes, unsigned glyph) const;
    std::optional<int> Look(std::size_t pairs, unsigned first, unsigned second) const;

    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> pairTables;
};

}  // namespace engine
