// A JSON document as a value: parsed, inspected, built and printed. Objects keep their members in order.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Pretty };

class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    struct Member;

    static constexpr int kMaxDepth = 64;

    Json();
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::uint64_t>(value), value > 0 || value == 0) {}
    Json(float value);  // keeps its shortest decimal form: 0.1f prints as 0.1
    Json(double value);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::vector<Member> members);  // Json::Object({{"x", 1}, {"name", "a"}})

    // Throws JsonError with the line and column. Nesting deeper than kMaxDepth is refused.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // Infinities and NaN, which JSON lacks, print as null; bytes that are not UTF-8 as U+FFFD.
    std::string ToString(JsonStyle style = JsonStyle::Compact) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // Each throws JsonError for a value of another kind. 3.0 passes as a whole number.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUint64() const;
    double AsDouble() const;
    const std::string& AsText() const;

    // Empty for a value of another kind.
    std::span<const Json> Items() const;
    std::span<const Member> Members() const;
    // Of an array or an object.
    std::size_t Size() const;

    const Json* Find(std::string_view name) const;
    // A null value where there is no such member or item.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    // Set and Append turn a null value into an object and an array.
    Json& Set(std::string_view name, Json value);
    Json& Append(Json item);
    // Objects merge member by member; anything else is replaced.
    void Merge(const Json& over);

    bool operator==(const Json& other) const;

private:
    friend class JsonPrinter;
    friend class JsonBuilder;

    Json(std::uint64_t bits, bool isPositive);
    [[noreturn]] void FailExpecting(std::string_view wanted) const;

    Kind kind = Kind::Null;
    bool negative = false;
    std::uint64_t bits = 0;  // a truth value, or an integer in two's complement
    double real = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace engine
