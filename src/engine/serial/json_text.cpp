// Json to and from text.
#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/serial/json_value.h"

namespace engine {

// Receives the parser's events and builds the value without recursion.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    // JSON text has no binary values; false would stop the parser.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // The member starts with a null value, which the next finished value replaces through Add.
        open.back().members.push_back({std::move(name), {}});
        return true;
    }

    // Throwing here carries the message straight out of sax_parse, so Parse need not look at its
    // return value.
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Without the library's error code in front and without the quoted input, which may be secret.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        // If the marker is absent, find gives npos and the whole message is kept.
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    // A finished value goes to one of three places: the result if nothing is open, the end of the
    // innermost list, or the member whose key came last. For {"a":[1]}, 1 goes into the list, the
    // list into "a" when it closes, and the object into the result.
    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().IsArray()) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Parsing needs no call stack for nesting, but printing, comparing and destroying a Json
        // do recurse, so the depth is bounded here.
        if (open.size() == Json::kMaxDepth) throw JsonError("the JSON is nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // The container has to be moved out before pop_back destroys it. After that its parent is
        // the innermost one again, and Add puts it there.
        Json closed = std::move(open.back());
        open.pop_back();
        return Add(std::move(closed));
    }

    // The containers not yet closed, the innermost last.
    std::vector<Json> open;
};

// Appends to out while recursing through the value; depth counts the containers around the current
// position.
class JsonPrinter {
public:
    explicit JsonPrinter(JsonStyle style) : pretty(style == JsonStyle::Pretty) {}

    std::string out;

    void Print(const Json& value) {
        switch (value.kind) {
            case Json::Kind::Null: out += "null"; break;
            case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
            case Json::Kind::Integer:
                // Integers that are not negative are printed from the unsigned bits, as they may
                // exceed the signed range, up to 18446744073709551615.
                out += value.negative ? std::to_string(value.AsInt64()) : std::to_string(value.bits);
                break;
            case Json::Kind::Real: PrintReal(value.real); break;
            case Json::Kind::Text: PrintText(value.text); break;
            case Json::Kind::Array: PrintAll('[', value.items, ']'); break;
            case Json::Kind::Object: PrintAll('{', value.members, '}'); break;
        }
    }

private:
    static constexpr std::size_t kIndentWidth = 4;

    void Print(const Json::Member& member) {
        PrintText(member.name);
        out += pretty ? ": " : ":";
        Print(member.value);
    }

    void PrintAll(char opening, const auto& entries, char closing) {
        out += opening;
        ++depth;
        for (const auto& entry : entries) {
            // Comparing addresses finds the first entry, the only one without a comma before it.
            if (&entry != entries.data()) out += ',';
            BreakLine();
            Print(entry);
        }
        --depth;
        // Depth is already back to the outer level, so the closing bracket lines up with the line
        // that opened it. An empty container stays on one line as "[]" or "{}".
        if (!entries.empty()) BreakLine();
        out += closing;
    }

    void BreakLine() {
        if (pretty) out.append("\n").append(depth * kIndentWidth, ' ');
    }

    void PrintReal(double value) {
        // JSON cannot express infinity or NaN, so they are written as null and do not survive a
        // round trip.
        if (!std::isfinite(value)) return Print(Json());
        // Very large and very small values may use an exponent, which keeps the digits within the
        // buffer. Zero takes that branch as well and comes out as "0".
        const bool isOrdinary = std::abs(value) >= 1e-4 && std::abs(value) < 1e15;
        const auto form = isOrdinary ? std::chars_format::fixed : std::chars_format::general;
        std::array<char, 48> buffer;
        const std::string_view digits(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, form).ptr);
        out += digits;
        // Marks the number as real, so that 3.0 is written "3.0" and does not come back as an
        // integer.
        if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
    }

    void PrintText(const std::string& text) {
        // Bytes that are not valid UTF-8 become the replacement character, where the default
        // handler would throw. Other non-ASCII text is written unescaped.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    bool pretty;
    std::size_t depth = 0;
};

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    // A member of a local is not moved implicitly on return; without the move the whole tree would
    // be copied.
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        // Covers malformed text and too deep nesting alike.
        return std::nullopt;
    }
}

std::string Json::ToString(JsonStyle style) const {
    JsonPrinter printer(style);
    printer.Print(*this);
    return std::move(printer.out);
}

}  // namespace engine
