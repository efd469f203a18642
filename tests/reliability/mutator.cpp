/*
 * Damages a text at random so that its reader can be tried on it. Mutate sends most texts that
 * parse as JSON to MutateValues, which swaps values inside the tree and writes it out again, and
 * the rest to MutateBytes, which breaks the text itself. The two also meet inside a tree: a string
 * that looks like a nested document goes back through Mutate.
 */
#include "reliability/mutator.h"

#include <algorithm>

#include "engine/serial/json_value.h"

namespace test {
namespace {

using engine::Json;

// Many sit at or just past the limits of 32-bit and 64-bit integers. They are kept as text so that
// the parser meets them as a file would hold them.
constexpr std::string_view kNumbers[] = {
    "0",
    "-1",
    "1",
    "2",
    "7",
    "100",
    "-1000",
    "0.5",
    "1e-30",
    "1e30",
    "-1e30",
    "1e308",
    "99999",
    "2147483646",
    "2147483647",
    "2147483647",
    "-2147483648",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "3155378975999999999",
    "18446744073709551615",
};
constexpr std::string_view kTexts[] = {
    "",   " ",  "x",    "-1",    "2147483647", "9223372036854775807",  "-9223372036854775808", "NaN",
    "{}", "{0", "<b><", "../..", "é😀",         "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z", "file:///etc/passwd",
};
constexpr std::string_view kOthers[] = {"null", "true", "false", "[]", "{}", "[null]", "[[]]", "\"x\"", "-1"};

// Counts the value itself and all below it: {"a":[1,2]} gives 4. WithOneSpoiled must visit the
// same values, or a drawn position could miss.
int CountValues(const Json& value) {
    int count = 1;
    for (const Json& item : value.Items()) count += CountValues(item);
    for (const Json::Member& member : value.Members()) count += CountValues(member.value);
    return count;
}

Json SpoiledList(const Json& list, Dice& dice) {
    std::vector<Json> items(list.Items().begin(), list.Items().end());
    // There is no item to choose, so an empty list gains a null.
    if (items.empty()) return Json::Array({Json()});
    const auto chosen = items.begin() + dice.Between(0, static_cast<int>(items.size()) - 1);
    if (dice.Chance(0.5)) {
        // With the second of three items chosen, either it alone goes or it and the third do.
        items.erase(chosen, dice.Chance(0.5) ? chosen + 1 : items.end());
    } else {
        items.insert(chosen, dice.Chance(0.7) ? 1 : 40, Json(*chosen));
    }
    return Json::Array(std::move(items));
}

Json Spoiled(const Json& value, Dice& dice) {
    // Must come before the other cases, or a document stored as a string would hardly ever be
    // damaged from within.
    if (value.IsText() && value.AsText().starts_with('{')) return Mutate(value.AsText(), dice);
    if (dice.Chance(0.15) || value.IsObject()) return Json::Parse(Pick(dice, kOthers));
    if (value.IsArray()) return SpoiledList(value, dice);
    if (value.IsBool()) return !value.AsBool();
    if (value.IsText()) return dice.Chance(0.3) ? Json(MutateBytes(value.AsText(), dice)) : Json(Pick(dice, kTexts));
    return Json::Parse(Pick(dice, kNumbers));
}

// Spoils the value that comes after so many others, in the order they are written.
Json WithOneSpoiled(const Json& value, int& toSkip, Dice& dice) {
    // The count is shared by the whole walk and passes zero once, so exactly one value is spoiled.
    // In {"a":[1,2]} a count of 2 skips the object and the list and spoils the 1.
    if (toSkip-- == 0) return Spoiled(value, dice);
    // An empty list or object must return here, since the copy below starts as null and would stay
    // so.
    if (value.Size() == 0) return value;
    Json copy;
    for (const Json& item : value.Items()) copy.Append(WithOneSpoiled(item, toSkip, dice));
    for (const Json::Member& member : value.Members())
        copy.Set(member.name, WithOneSpoiled(member.value, toSkip, dice));
    return copy;
}

}  // namespace

std::string MutateBytes(std::string bytes, Dice& dice) {
    constexpr char kBytes[] = {'\0', '\x7f', '\x80', '\xff', '"', '{', '}', '[', '9', '-'};
    // A cut at position 0 leaves nothing, and the next round would have no position to draw.
    for (int changes = dice.Between(1, 3); changes > 0 && !bytes.empty(); --changes) {
        const int at = dice.Between(0, static_cast<int>(bytes.size()) - 1);
        const int length = dice.Between(1, 16);
        switch (dice.Between(0, 5)) {
            case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.Between(0, 7))); break;
            case 1: bytes[at] = Pick(dice, kBytes); break;
            case 2: bytes.erase(at, length); break;
            case 3: bytes.insert(at, bytes.substr(at, length)); break;
            // Up to 16 × 16 × 16, or 4096, copies of one byte.
            case 4: bytes.insert(at, length * length * length, Pick(dice, kBytes)); break;
            default: bytes.resize(at); break;
        }
    }
    return bytes;
}

std::string MutateValues(std::string_view json, Dice& dice) {
    Json tree = Json::Parse(json);
    for (int changes = dice.Between(1, 3); changes > 0; --changes) {
        // Counted anew for each change, as the one before may have grown or shrunk the tree.
        int toSkip = dice.Between(0, CountValues(tree) - 1);
        tree = WithOneSpoiled(tree, toSkip, dice);
    }
    return tree.ToString();
}

std::string Mutate(std::string text, Dice& dice) {
    // Text that does not parse goes straight to MutateBytes, without drawing from the dice here.
    return Json::TryParse(text) && dice.Chance(0.8) ? MutateValues(text, dice) : MutateBytes(std::move(text), dice);
}

}  // namespace test
