// The core's small helpers: collections, random picks, text, vectors, scene objects, time and curves.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/extensions/scene_extensions.h"
#include "core/extensions/text_extensions.h"
#include "core/extensions/texture_extensions.h"
#include "core/extensions/vector_extensions.h"
#include "core/utils/bezier.h"
#include "core/utils/io_utils.h"
#include "core/utils/scene_utils.h"
#include "core/utils/time_utils.h"
#include "core/utils/unicode.h"
#include "core/utils/unique_id_utils.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using namespace CoreExtensions;
using testing::ElementsAre;

// Declared out of order and with a gap at 3, so that sorting by value and the check for undeclared
// values have something to show.
enum class Fruit : std::uint8_t { Plum = 4, Apple = 1, Pear = 2 };
BOOST_DESCRIBE_ENUM(Fruit, Plum, Apple, Pear)

struct Lamp : Component {};

TEST(CoreCollections, PositionsAreChecked) {
    const std::vector<int> list{3, 1, 2};
    EXPECT_FALSE(IsInRange(list, -1));
    EXPECT_FALSE(IsInRange(list, 3));
    EXPECT_EQ(Last(list), 2);
    // An empty list has no last item, which is an error, while dropping more items than there are
    // just gives an empty list. A part that runs past the end, here positions 2 and 3 of three
    // items, throws and isn't shortened.
    EXPECT_THROW(Last(std::vector<int>()), std::out_of_range);
    EXPECT_THAT(DropLast(list, 1), ElementsAre(3, 1));
    EXPECT_THAT(DropLast(list, 5), ElementsAre());
    EXPECT_THROW(SubArray(list, 2, 2), std::out_of_range);
}

// A server's text in the log keeps to its line: no control character is written as it is, and it is cut short.
TEST(CoreUnicode, TextShownForTheLogKeepsToOneLine) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"a\nb\r\tc", R"(a\nb\r\tc)"},
        {"\x1b[31mred\x1b]0;title\x07", R"(\x1B[31mred\x1B]0;title\x07)"},
        {std::string("\0\x7f", 2), R"(\x00\x7F)"},
        {"\u009b31m", R"(\x9B31m)"},  // the one-character escape of some terminals
        {"é 😀 “ok”", "é 😀 “ok”"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Framework::Core::ShownForLog(text), shown) << text;
    // Without a limit of its own a call shows at most 2000 characters. The limit counts characters
    // as shown, not as read: with 7, three line feeds take six, and the fourth is cut after its
    // backslash.
    EXPECT_EQ(Framework::Core::ShownForLog(std::string(900 << 10, 'x')), std::string(2000, 'x'));
    EXPECT_EQ(Framework::Core::ShownForLog(std::string(900 << 10, '\n'), 7), R"(\n\n\n\)");
}

TEST(CoreCollections, ResultsAreCopies) {
    const std::array list{3, 1, 2, 1};
    const std::array<int, 4>* none = nullptr;
    const auto half = [](int n) { return static_cast<float>(n) / 2; };
    // The halves are 1.5, 0.5, 1 and 0.5, together 3.5. The same function serves as the sort key
    // below, and the items themselves come back, not their halves.
    EXPECT_EQ(Sum(list, half), 3.5f);
    EXPECT_THAT(Sort(list, half), ElementsAre(1, 1, 2, 3));
    EXPECT_THAT(SortRevese(list, half), ElementsAre(3, 2, 1, 1));
    // Both items equal to 1 go, not just the first.
    EXPECT_THAT(Remove(list, 1), ElementsAre(3, 2));
    EXPECT_TRUE(IsNullOrEmpty(none));
    EXPECT_FALSE(IsNullOrEmpty(&list));
    // Two null collections are equal, but null differs from a collection that exists.
    EXPECT_TRUE(SafeSequenceEqual(none, none));
    EXPECT_FALSE(SafeSequenceEqual(&list, none));

    std::map<std::string, int> counts;
    // A missing key starts at the given amount, 2; the next call adds 3 to it. AddOrSet then
    // replaces the 5 with 1.
    AddOrAdjust(counts, "a", 2);
    EXPECT_EQ(AddOrAdjust(counts, "a", 3), 5);
    EXPECT_EQ(AddOrSet(counts, "a", 1), 1);
}

TEST(CoreRandom, UniquePicksNeverRepeatAndNeverHang) {
    const std::vector<int> list{10, 20, 30, 40};
    // Four picks out of four leave no choice but the whole list, so any repeat would show. Five
    // can't be unique and must throw instead of searching on.
    EXPECT_THAT(GetUniqueRandomObjects(list, 4), testing::UnorderedElementsAreArray(list));
    EXPECT_THROW(GetUniqueRandomObjectIDs(list, 5), std::invalid_argument);
    EXPECT_THROW(GetRandomItem(std::vector<int>()), std::out_of_range);
    // Position 9 is outside the list, so a random item is returned.
    EXPECT_THAT(list, testing::Contains(GetByIndexOrRandom(list, 9)));

    std::vector<int> visited;
    // The predicate notes each item and accepts none, as no item is negative. The search must then
    // have tried each exactly once, and returns int's default value, 0.
    EXPECT_EQ(FindRandomOrder(list, [&](int n) { return visited.emplace_back(n) < 0; }), 0);
    EXPECT_THAT(visited, testing::UnorderedElementsAreArray(list));
}

TEST(CoreRandom, ShuffleReachesEveryOrder) {
    // A fixed seed makes the run repeatable. Three items have 3! = 6 orders, and 200 fair shuffles
    // would practically never miss one.
    Random::Seed(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> list{1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(CoreRandom, PointsStayInTheirShape) {
    for (int i = 0; i < 50; ++i) {
        // The points lie on the sphere's surface, at the full radius, not somewhere within it.
        EXPECT_NEAR(Distance(GetRandomPositionAroundObject({1, 2, 3}, 4), Vec3(1, 2, 3)), 4, 1e-4);
        // The box extends along x alone. Turned by 90 degrees about z, that extent lies along y,
        // so x stays at the centre's 5 but for rounding.
        const Vec3 turned = GetRandomPosition({5, 0, 0}, {2, 0, 0}, Quaternion::Euler({0, 0, 90}));
        EXPECT_NEAR(turned.x, 5, 1e-4);
        EXPECT_LE(std::abs(turned.y), 2);
    }
}

TEST(CoreText, SpacesBracketsAndPairs) {
    // A space goes between a small letter and a capital after it; runs of capitals and spaces
    // already there are left alone.
    EXPECT_EQ(AddSpaces("playerHighScore aB a B ABC"), "player High Score a B a B ABC");
    // The text reaches from the first opening bracket to the last closing one. In the next two
    // cases a round bracket spoils the match: the search moves on to a later pair, or throws if
    // there is none.
    EXPECT_EQ(FindStringInsideBrackets("x[a][b]y"), "a][b");
    EXPECT_EQ(FindStringInsideBrackets("[a) [b]"), "b");
    EXPECT_THROW(FindStringInsideBrackets("[a)]"), std::invalid_argument);

    const std::map<std::string, std::string> pairs{{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(ToKeyValueString(pairs), "a:1;b:2");
    std::string text;
    AppendDictionary(text, pairs);
    // Each pair, the first included, begins with a line break, whereas the separator above stands
    // only between pairs.
    EXPECT_EQ(text, "\n<b>a</b> = 1\n<b>b</b> = 2");
}

TEST(EnumUtils, ValuesAscendAndNamesParse) {
    EXPECT_THAT(EnumUtils::GetEnumArray<Fruit>(), ElementsAre(Fruit::Apple, Fruit::Pear, Fruit::Plum));
    EXPECT_FALSE(EnumUtils::IsEnumValid(Fruit{3}));
    // Names in a list combine by their bits: Apple 1 and Plum 4 give 5, which no single name has.
    // 256 doesn't fit the enum's byte and is refused, not wrapped round to 0.
    EXPECT_EQ(EnumUtils::TryParse<Fruit>(" Apple, plum", true), Fruit{5});
    EXPECT_EQ(EnumUtils::TryParse<Fruit>("256", true), std::nullopt);
    EXPECT_EQ(ToEnum("pear", true, Fruit::Plum), Fruit::Pear);
    // With case respected, "pear" is no name either. The number 9 belongs to no enumerator, so it
    // gives the fallback too.
    for (const char* text : {"pear", "", "Kiwi", "9"}) EXPECT_EQ(ToEnum(text, false, Fruit::Plum), Fruit::Plum);
}

TEST(CoreVectors, PartsAndColours) {
    // From the inside out: (1, 2, 3), (2, 2, 3), (2, 4, 3), (2, 4, 0).
    EXPECT_EQ(SetZ(MultY(AddToX(Vec3(1, 2, 3), 1), 2), 0), Vec3(2, 4, 0));
    EXPECT_EQ(ToVector3(SetX(Vec2Int(1, 2), 5), 3), Vec3(5, 2, 3));
    // The argument's type picks the scale: an int runs from 0 to 255, a float from 0 to 1.
    EXPECT_EQ(SetAlpha(Color::Clear, 255).a, 1);
    EXPECT_EQ(SetAlpha(Color::Clear, 0.5f).a, 0.5f);
    // Channels are clamped first, so 2 gives FF and -1 gives 00. Half of 255 is 127.5, cut to 127,
    // or 7F; alpha is left out.
    EXPECT_EQ(ToHex({2, 0.5f, -1, 0}), "#FF7F00");
}

TEST(CoreScene, ResetsAndLookups) {
    test::TestApp app;
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child");
    parent.SetPosition({1, 2, 3});
    // At the world's origin, the child's local position is the reverse of its parent's.
    EXPECT_EQ(ResetGlobal(child).LocalPosition(), Vec3(-1, -2, -3));
    EXPECT_EQ(SetPositionY(ResetLocal(child), 7).Position(), Vec3(1, 7, 3));
    // With `true` the flip sets the direction and doesn't toggle it, so a second call changes
    // nothing.
    EXPECT_EQ(FlipX(FlipX(child, true), true).LocalScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(TryGetChild(parent, 1), nullptr);

    Ref<Lamp> lamp;
    EXPECT_FALSE(CacheComponent(child, lamp));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::ContainsRegex("Child doesn't have .*Lamp script added to it")));
    // Adds the missing component, after which the same caching call succeeds.
    const Ref<Lamp> added = GetOrSetComponent<Lamp>(child);
    EXPECT_TRUE(CacheComponent(child, lamp));
    EXPECT_EQ(lamp, added);
}

TEST(TextureExtensions, DrawsLinesAndDotsInsideTheTexture) {
    Texture texture(5, 3);
    TextureExtensions::DrawBigDot(texture, 0, 0, 3, Color::White);
    TextureExtensions::DrawLine(texture, {1.5f, 2}, {4.2f, 2}, Color::White);
    // Both ends fall within pixel 3, and such a line draws nothing.
    TextureExtensions::DrawLine(texture, {3.1f, 0}, {3.9f, 0}, Color::White);
    std::string pixels;
    // Rows are joined from y = 0 on, five characters each. The first shows the dot's corner pixel,
    // the last the line over pixels 1 to 4.
    for (int i = 0; i < 15; ++i) pixels += texture.GetPixel(i % 5, i / 5).a > 0 ? '#' : '.';
    EXPECT_EQ(pixels, "#..........####");
}

TEST(SceneUtils, NamesMatchInAnyCase) {
    const World world;
    Scenes::Register("Menu", [] {});
    EXPECT_TRUE(SceneUtils::DoesSceneExist("menu"));
    EXPECT_FALSE(SceneUtils::DoesSceneExist("Men"));
}

TEST(TimeUtils, DurationsAsText) {
    EXPECT_EQ(TimeUtils::GetFormatedTime(90, "{hh}:{m}"), "1:30");
    // The input is in minutes. Double letters give whole totals (1530 minutes, 91830 seconds),
    // single ones what is left over from the next larger unit: 1 hour, 30 minutes, 30 seconds. A
    // placeholder may be repeated.
    EXPECT_EQ(TimeUtils::GetFormatedTime(1530.5f, "{dd} {hh} {mm} {ss} {h} {m} {s} {s}"), "1 25 1530 91830 1 30 30 30");
    EXPECT_EQ(TimeUtils::FormatSpan(TimeSpan(1, 2, 3, 4)), "01:02:03:04");
}

TEST(TimeUtils, StampsAreLocalClockReadings) {
    const test::TestApp app({.utcOffsetSeconds = 2 * 3600});
    const double midnight = TimeUtils::GetCurrentDayUnixTimestamp();
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(midnight), DateTime(2026, 3, 5));
    EXPECT_NEAR(TimeUtils::GetCurrentUnixTimestamp() - midnight, 14 * 3600, 1);
    // One week and one day more, less 14 hours, cancels the 14 hours since midnight and leaves 8
    // days.
    EXPECT_NEAR(TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 1, -14) - midnight, 8 * 86400, 1);
}

TEST(Bezier, EndsMiddleAndLength) {
    const std::array<Vec3, 4> p{{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}};
    // At the middle the weights are 1/8, 3/8, 3/8 and 1/8: x = 1.5 + 0.5 and y = 1.5 + 1.5. Beyond
    // 1 the parameter is clamped to the end point.
    EXPECT_EQ(Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], 0.5f), Vec3(2, 3, 0));
    EXPECT_EQ(Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], 1.5f), p[3]);
    // This is the mean of the straight distance between the ends, 4, and the way along the control
    // points, 12.
    EXPECT_EQ(Bezier::AproximateLength(p), 8);
    EXPECT_THROW(Bezier::AproximateLength(std::span(p).first(3)), std::out_of_range);
}

TEST(IOUtils, CreatesEveryFolderOfThePath) {
    const test::TempFolder folder;
    // The separator is the caller's choice; the result is nested folders, not one with bars in its
    // name.
    IOUtils::CreatePath(folder.PathOf("a|b|c"), '|');
    EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("a/b/c")));
}

TEST(UniqueIDUtils, IdsAreWellFormedAndDiffer) {
    const std::string id = UniqueIDUtils::GetUniqueID();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(id, UniqueIDUtils::GetUniqueID());
}

}  // namespace
}  // namespace Varnholt
