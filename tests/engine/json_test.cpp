/*
 * Checks how described types are turned into JSON and back. The sample types cover inheritance,
 * private fields, enums, optionals, maps, fixed arrays and custom forms; a described type needs
 * only its BOOST_DESCRIBE line, while Cents supplies its own pair of functions. Most tests compare
 * whole texts, so field order and number format are checked too. Strict and lenient reading, error
 * messages and merging follow.
 */
#include "engine/serial/json.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 5 keeps an enumerator's value from being mistaken for its position.
enum class Suit { Clubs, Hearts = 5 };
BOOST_DESCRIBE_ENUM(Suit, Clubs, Hearts)

struct Named {
    std::string name = "none";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

class Card : public Named {
public:
    Suit suit = Suit::Clubs;
    float weight = 0.1f;
    // Not empty by default, so a reader that appended to lists instead of replacing them would be
    // noticed.
    std::vector<Vec2Int> cells{{1, 2}};
    std::optional<bool> faceUp;

private:
    std::int8_t rank = 3;

    // Stands inside the class because it has to reach the private field. The order of the names
    // here is the order in which they are written, after those of the base.
    BOOST_DESCRIBE_CLASS(Card, (Named), (suit, weight, cells, faceUp), (), (rank))
};

// Gathers the awkward fields: shared pointers that may be null, enum keys, an array of fixed
// length, packed booleans and free-form JSON.
struct Deck {
    std::vector<std::shared_ptr<Card>> cards;
    std::map<Suit, int> counts;
    std::array<std::uint64_t, 1> stamps{};
    std::vector<bool> flags;
    Color back;
    Json extra;
};
BOOST_DESCRIBE_STRUCT(Deck, (), (cards, counts, stamps, flags, back, extra))

// Stored as a bare number.
struct Cents {
    int amount = 0;
};
// This function and ReadJson below must agree on the form: an amount of 7 is written as 7, not as
// an object.
Json WriteJson(const Cents& cents) {
    return cents.amount;
}
void ReadJson(const JsonReader& in, Cents& cents) {
    in.Read(cents.amount);
}

TEST(Json, WritesFieldsInOrderWithTheBaseFirst) {
    // The weight is a float and must print as 0.1, not with the extra digits it would show as a
    // double.
    EXPECT_EQ(ToJson(Card{}),
              R"({"name":"none","suit":0,"weight":0.1,"cells":[{"x":1,"y":2}],"faceUp":null,"rank":3})");
    EXPECT_EQ(ToJson(std::map<std::string, std::vector<float>>{{"a", {1}}, {"b", {}}}, JsonStyle::Pretty),
              "{\n    \"a\": [\n        1.0\n    ],\n    \"b\": []\n}");
}

TEST(Json, AbsentFieldsKeepTheirDefaultsAndListsAreReplaced) {
    // An enum may be given by name and a vector as a list or an object, where the absent x becomes
    // 0. A null leaves the name at its default, and an unknown field is skipped.
    const Card card = FromJson<Card>(R"({"suit":"Hearts","cells":[[3,4],{"y":6}],"name":null,"unknown":1})");
    EXPECT_EQ(ToJson(card), R"({"name":"none","suit":5,"weight":0.1,"cells":[{"x":3,"y":4},{"x":0,"y":6}],)"
                            R"("faceUp":null,"rank":3})");
}

TEST(Json, EveryKindOfFieldReadsBack) {
    // Holds the extremes of float, int8 and uint64. The last would lose digits if it passed
    // through a double.
    const std::string text = R"({"cards":[null,{"name":"é\"\n","suit":5,"weight":3.4028235e+38,"cells":[],)"
                             R"("faceUp":true,"rank":-128}],"counts":{"5":2},"stamps":[18446744073709551615],)"
                             R"("flags":[true,false],"back":{"r":0.5,"g":0.0,"b":1.0,"a":1.0},"extra":{"k":[-1]}})";
    EXPECT_EQ(ToJson(FromJson<Deck>(text)), text);
    EXPECT_EQ(ToJson(FromJson<std::vector<Cents>>("[7,9]")), "[7,9]");
    EXPECT_EQ(FromJson<Deck>(R"({"counts":{"Hearts":2}})").counts.at(Suit::Hearts), 2);
}

TEST(Json, ColoursComeInSeveralForms) {
    EXPECT_EQ(FromJson<Color>(R"("#FFC857")"), Color::Hex(0xFFC857));
    // Eight digits carry the alpha last, here 00; six digits leave the colour opaque.
    EXPECT_EQ(FromJson<Color>(R"("#ffc85700")"), Color::Hex(0xFFC857, 0));
    EXPECT_EQ(FromJson<Color>("[1,0,0]"), Color::Red);
    EXPECT_EQ(FromJson<Color>("[0,0,0,0]"), Color::Clear);
}

TEST(Json, ErrorsNameTheField) {
    // Each pair is an input and a part of the message expected for it. The limits are just
    // crossed: 1e39 exceeds a float, 128 an int8, and stamps has room for one entry. The 100,000
    // brackets must meet a depth limit before recursion can exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cards":[{},{"weight":"heavy"}]})", "cards[1].weight: expected a number, found a text"},
        {R"({"cards":[{"weight":1e39}]})", "cards[0].weight: the number is out of range"},
        {R"({"cards":[{"rank":128}]})", "cards[0].rank: the number is out of range"},
        {R"({"cards":[{"rank":1.5}]})", "cards[0].rank: expected a whole number"},
        {R"({"cards":[{"suit":"Cups"}]})", "cards[0].suit: \"Cups\""},
        {R"({"cards":[{"cells":[[1]]}]})", "cards[0].cells[0]: expected 2 coordinates"},
        {R"({"stamps":[-1]})", "stamps[0]"},
        {R"({"stamps":[1,2]})", "stamps: the list is too long"},
        {R"({"back":"#12"})", "back: expected a colour"},
        {"[]", "expected an object"},
        {"{\n\"cards\": ]", "line 2"},
        {"", "unexpected end"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { FromJson<Deck>(each.first); }, ThrowsMessage<JsonError>(HasSubstr(each.second)));
    }
}

TEST(Json, LenientReadingAcceptsWhatServersSend) {
    // Field names match regardless of case, numbers and texts convert into each other, and 1
    // counts as true.
    const Card card = FromJson<Card>(R"({"NAME":42,"weight":"2.5","suit":"5","faceUp":1})", JsonMode::Lenient);
    EXPECT_EQ(card.name, "42");
    EXPECT_EQ(card.weight, 2.5f);
    EXPECT_EQ(card.suit, Suit::Hearts);
    EXPECT_EQ(card.faceUp, true);
}

TEST(Json, WhatJsonCannotHoldStillPrintsAsJson) {
    // Infinity has no JSON form and becomes null; the byte FF is not valid UTF-8 and becomes the
    // replacement character.
    EXPECT_EQ(Json::Array({std::numeric_limits<float>::infinity(), "\xFF"}).ToString(), "[null,\"\uFFFD\"]");
}

TEST(Json, MergingGoesIntoObjectsOnly) {
    Json tree = Json::Parse(R"({"a":{"b":1,"c":[1,2]},"d":1})");
    // Inside "a", b is kept, c is replaced as a whole and e is added; "d" is untouched.
    tree.Merge(Json::Parse(R"({"a":{"c":[3],"e":2}})"));
    EXPECT_EQ(tree.ToString(), R"({"a":{"b":1,"c":[3],"e":2},"d":1})");
}

}  // namespace
}  // namespace engine
