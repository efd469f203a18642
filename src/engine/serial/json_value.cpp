/*
 * Holds one JSON value of any kind, with checked access and editing. The kind decides which of the
 * fields counts; the others keep their defaults, and both Size and the comparison rely on that.
 * Lookups never fail: a missing member or item yields one shared null, so they can be chained. The
 * typed accessors are strict and throw JsonError through FailExpecting. Set and Append turn a null
 * into the container they need, and Merge builds on lookup and Set.
 */
#include "engine/serial/json_value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Exactly representable as a double, which the largest signed 64-bit value is not.
constexpr double kTwoToThe63 = 9223372036854775808.0;

// Widening 0.1f directly gives 0.10000000149011612. Going through its shortest text "0.1" gives
// the double 0.1, which prints as short as the float would.
double ShortestDecimalOf(float value) {
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double widened = value;
    std::from_chars(digits.data(), end, widened);
    // Rounding twice can land on a neighbour; the exact value always reads back.
    return static_cast<float>(widened) == value ? widened : value;
}

const Json& Nothing() {
    // Static, so references to it stay valid after the lookup returns.
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), bits(value) {}
// A negative number is kept as its two's complement in bits, with the flag telling how to read
// them.
Json::Json(std::uint64_t bits, bool isPositive) : kind(Kind::Integer), negative(!isPositive), bits(bits) {}
Json::Json(float value) : Json(ShortestDecimalOf(value)) {}
Json::Json(double value) : kind(Kind::Real), real(value) {}
Json::Json(std::string text) : kind(Kind::Text), text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
// Without this overload a string literal would convert to bool, which the language prefers to a
// conversion to std::string.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The parameter is a complete copy or a moved value before anything changes, so assigning a value
// from inside this same tree works. The old contents leave with other.
Json& Json::operator=(Json other) noexcept {
    kind = other.kind;
    negative = other.negative;
    bits = other.bits;
    real = other.real;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items = std::move(items);
    return array;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object.kind = Kind::Object;
    object.members = std::move(members);
    return object;
}

void Json::FailExpecting(std::string_view wanted) const {
    // A text is never quoted: it may be a key or a card number.
    const std::string found = IsText() ? "a text" : IsArray() ? "a list" : IsObject() ? "an object" : ToString();
    throw JsonError("expected " + std::string(wanted) + ", found " + found);
}

bool Json::AsBool() const {
    if (!IsBool()) FailExpecting("true or false");
    return bits != 0;
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) FailExpecting("a 32-bit number");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    // An integer above the signed range falls through to the next check and fails there, because
    // its kind is not Real.
    if (IsInteger() && (negative || std::in_range<std::int64_t>(bits))) return static_cast<std::int64_t>(bits);
    // Whole reals are accepted: 3.0 gives 3, while 3.5 fails. NaN is unequal to itself and
    // infinity is beyond the bound, so neither reaches the cast.
    if (kind != Kind::Real || real != std::trunc(real) || std::abs(real) >= kTwoToThe63)
        FailExpecting("a whole number");
    return static_cast<std::int64_t>(real);
}

std::uint64_t Json::AsUint64() const {
    if (IsInteger() && !negative) return bits;
    // Reals come this way too, which limits them to values below 2^63; only stored integers use
    // the full unsigned range.
    const std::int64_t value = AsInt64();
    if (value < 0) FailExpecting("a number that is not negative");
    return static_cast<std::uint64_t>(value);
}

double Json::AsDouble() const {
    if (!IsNumber()) FailExpecting("a number");
    if (kind == Kind::Real) return real;
    return negative ? static_cast<double>(static_cast<std::int64_t>(bits)) : static_cast<double>(bits);
}

const std::string& Json::AsText() const {
    if (!IsText()) FailExpecting("a text");
    return text;
}

std::span<const Json> Json::Items() const {
    return items;
}

std::span<const Json::Member> Json::Members() const {
    return members;
}

std::size_t Json::Size() const {
    // At most one of the two is filled, so the sum is the number of entries, and 0 for texts,
    // numbers and null.
    return items.size() + members.size();
}

// The pointer refers into the member vector, so adding a member can invalidate it.
const Json* Json::Find(std::string_view name) const {
    // From the back: of two members with one name, the later counts.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->name == name) return &member->value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* member = Find(name);
    return member != nullptr ? *member : Nothing();
}

const Json& Json::operator[](std::size_t index) const {
    return index < items.size() ? items[index] : Nothing();
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) kind = Kind::Object;
    if (!IsObject()) FailExpecting("an object");
    if (const Json* existing = Find(name)) {
        // An existing member keeps its position. The cast is allowed because this object itself is
        // not const here.
        const_cast<Json&>(*existing) = std::move(value);
    } else {
        members.push_back({std::string(name), std::move(value)});
    }
    return *this;
}

Json& Json::Append(Json item) {
    if (IsNull()) kind = Kind::Array;
    if (!IsArray()) FailExpecting("a list");
    items.push_back(std::move(item));
    return *this;
}

// Objects are merged member by member; anything else, lists and null included, is replaced whole.
// {"a":{"x":1,"y":2}} with {"a":{"y":3}} over it gives {"a":{"x":1,"y":3}}.
void Json::Merge(const Json& over) {
    if (!IsObject() || !over.IsObject()) {
        *this = over;
        return;
    }
    for (const Member& member : over.members) {
        // A member not yet present starts as null, so the merge below simply takes the new value.
        Json merged = (*this)[member.name];
        merged.Merge(member.value);
        Set(member.name, std::move(merged));
    }
}

bool Json::operator==(const Json& other) const {
    // An integer and a real are equal if their doubles are, as 1 and 1.0. Two integers are
    // compared by their bits below, without rounding.
    if (kind != other.kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    // Members are compared in sequence, so two objects with the same members in a different order
    // are not equal.
    return negative == other.negative && bits == other.bits && real == other.real && text == other.text &&
           items == other.items && members == other.members;
}

}  // namespace engine
