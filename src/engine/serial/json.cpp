/*
 * Walks a Json tree for the templates of the header, converts single values with range checks, and
 * reads and writes colours. Member and Item make child readers that point back to the reader they
 * came from, so a parent has to stay alive while its children are used. Numbers and truth values
 * pass through Convert, which in Lenient mode also looks inside texts. Errors end in Fail, which
 * follows the parent pointers to name the faulty place, so the path is built only when something
 * goes wrong.
 */
#include "engine/serial/json.h"

#include <strings.h>

#include <charconv>
#include <cmath>

#include "engine/base/color.h"

namespace engine {
namespace {

void ReadHexColor(const JsonReader& in, std::span<float* const> channels) {
    const std::string& text = in.Value().AsText();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    const bool hasAlpha = text.size() == 9;
    // Parsing has to stop exactly at the end, which rules out any character that is not a hex
    // digit. The length check below rejects a lone "#".
    const bool isHex = text.starts_with('#') && std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    if (!isHex || (text.size() != 7 && !hasAlpha)) in.Fail("expected a colour such as \"#FFC857\"");
    // Six digits get an opaque alpha appended: 0xFFC857 becomes 0xFFC857FF.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    for (float* channel : channels) {
        *channel = static_cast<float>(bits >> 24) / 255;
        // Moves the next channel into the top byte, so the channels must be passed in the order
        // red, green, blue, alpha.
        bits <<= 8;
    }
}

}  // namespace

// An exact match wins over one that differs in case. Among several of the latter, the first in the
// object is taken.
const Json* JsonReader::Find(std::string_view memberName) const {
    const Json* exact = json.Find(memberName);
    if (exact != nullptr || mode == JsonMode::Strict) return exact;
    for (const Json::Member& member : json.Members()) {
        const bool sameLength = member.name.size() == memberName.size();
        // strncasecmp compares only the given number of characters, so without the length test
        // "id" would match "identity".
        if (sameLength && strncasecmp(member.name.data(), memberName.data(), memberName.size()) == 0) {
            return &member.value;
        }
    }
    return nullptr;
}

JsonReader JsonReader::Member(std::string_view memberName) const {
    const Json* found = Find(memberName);
    // For a missing member, operator[] supplies a shared null that outlives every reader. The
    // child keeps a view of memberName, which must therefore outlive it.
    JsonReader child(found != nullptr ? *found : json[memberName], mode, memberName);
    child.parent = this;
    return child;
}

JsonReader JsonReader::Member(const Json::Member& member) const {
    JsonReader child(member.value, mode, member.name);
    child.parent = this;
    return child;
}

JsonReader JsonReader::Item(std::size_t itemIndex) const {
    JsonReader child(json[itemIndex], mode);
    child.parent = this;
    child.index = itemIndex;
    return child;
}

// The root adds nothing and a dot is set only after existing text, so a member "id" in the third
// item of a root list gives "[2].id".
std::string JsonReader::Path() const {
    const std::string above = parent != nullptr ? parent->Path() : "";
    if (index) return above + "[" + std::to_string(*index) + "]";
    return above + (above.empty() ? "" : ".") + std::string(name);
}

void JsonReader::Fail(std::string_view problem) const {
    const std::string path = Path();
    throw JsonError(path + (path.empty() ? "" : ": ") + std::string(problem));
}

void JsonReader::ExpectObject() const {
    if (!json.IsObject()) Fail("expected an object");
}

void JsonReader::ExpectArray() const {
    if (!json.IsArray()) Fail("expected a list");
}

template <class T>
T JsonReader::Convert(T (Json::*as)() const) const {
    const bool mayHoldNumber = mode == JsonMode::Lenient && json.IsText();
    // In Lenient mode the text "42" is parsed to the number 42. A text that is not JSON leaves
    // this empty, and the accessor then fails on the original value.
    const std::optional<Json> inner = mayHoldNumber ? Json::TryParse(json.AsText()) : std::nullopt;
    try {
        return ((inner ? *inner : json).*as)();
    } catch (const JsonError& error) {
        // The accessor does not know where its value sits; failing again from here adds the path.
        Fail(error.what());
    }
}

bool JsonReader::Bool() const {
    if (mode == JsonMode::Lenient && json.IsNumber()) return json.AsDouble() != 0;
    return Convert(&Json::AsBool);
}

// The check is made at 64 bits, before the caller narrows the value, so 200 for a signed 8-bit
// field is refused instead of wrapping.
std::int64_t JsonReader::Signed(std::int64_t lowest, std::int64_t highest) const {
    const std::int64_t value = Convert(&Json::AsInt64);
    if (value < lowest || value > highest) Fail("the number is out of range");
    return value;
}

std::uint64_t JsonReader::Unsigned(std::uint64_t highest) const {
    const std::uint64_t value = Convert(&Json::AsUint64);
    if (value > highest) Fail("the number is out of range");
    return value;
}

double JsonReader::Real(double highest) const {
    // The shortest decimal form of the largest float lies a little above it.
    constexpr double kSlack = 1 + 1e-7;
    const double value = Convert(&Json::AsDouble);
    // The value is divided because multiplying the largest double by the slack would give
    // infinity.
    if (std::abs(value) / kSlack > highest) Fail("the number is out of range");
    // Brings a value within the slack back to the limit and keeps its sign.
    return std::copysign(std::fmin(std::abs(value), highest), value);
}

std::string JsonReader::Text() const {
    if (json.IsText()) return json.AsText();
    if (mode == JsonMode::Strict || json.IsArray() || json.IsObject()) Fail("expected a text");
    return json.ToString();
}

JsonReader JsonReader::Coordinate(std::size_t axis, std::size_t count) const {
    // An axis missing from an object reads as null and keeps its old value, whereas a list must
    // have exactly count items.
    if (json.IsObject()) return Member(json_detail::kAxisNames[axis]);
    if (!json.IsArray() || json.Size() != count) Fail("expected " + std::to_string(count) + " coordinates");
    return Item(axis);
}

Json WriteJson(const Color& color) {
    return Json::Object({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

void ReadJson(const JsonReader& in, Color& color) {
    constexpr std::string_view kNames = "rgba";
    const std::array channels{&color.r, &color.g, &color.b, &color.a};
    const Json& json = in.Value();
    if (json.IsText()) return ReadHexColor(in, channels);
    // Three items leave alpha unread, since Item(3) is null in the loop below, so it is set here.
    // An object without "a" keeps the alpha it had.
    if (json.IsArray() && json.Size() == 3) color.a = 1;
    if (!json.IsObject() && json.Size() != 3 && json.Size() != 4) in.Fail("expected a colour");
    for (std::size_t i = 0; i < channels.size(); ++i) {
        (json.IsObject() ? in.Member(kNames.substr(i, 1)) : in.Item(i)).Read(*channels[i]);
    }
}

}  // namespace engine
