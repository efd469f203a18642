// Level files, the database's look-ups and the live state of a level.
#include "game/level/level_database.h"

#include <gmock/gmock.h>

#include <set>

#include "game/level/level_file.h"
#include "game/level/level_representation.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Checks how level text becomes LevelData, how the database chooses among its levels, and how a
// running level shares its arrows with the board. Parsing is tested on a single text first and
// then on a folder, where one bad file must not take the good ones with it. The look-up tests
// build small databases in memory, so the expected indexes can be read off the initialiser. Errors
// are collected by a TestApp and taken out with TakeErrors, which lets a check see just those of
// its own step.
constexpr const char* GoodLevel = R"({"width": 5, "height": 6, "Type": "Hard", "arrowPaths": [
    {"color": [0.44, 0.83, 1, 1], "colorId": 1, "body": [[4,2],[3,2]]}, {"body": [[0,0]]}, {}]})";

TEST(LevelFile, ReadsFieldsAndKeepsDefaults) {
    const LevelData level = ParseLevel(GoodLevel);
    EXPECT_EQ(level.Size(), GridCell(5, 6));
    EXPECT_EQ(level.Type, LevelType::Hard);
    EXPECT_EQ(level.coinCost, 100);
    // The empty third entry still counts as a path, so positions in the list match the file.
    ASSERT_EQ(level.arrowPaths.size(), 3u);
    EXPECT_THAT(level.arrowPaths[0].body, ElementsAre(GridCell(4, 2), GridCell(3, 2)));
    EXPECT_EQ(level.arrowPaths[0].color, (Color{0.44f, 0.83f, 1, 1}));
    EXPECT_EQ(level.arrowPaths[1].color, Color::White);
}

TEST(LevelFile, AMalformedFileIsRefusedByNameAndTheOthersLoad) {
    // Each text is paired with a piece of the reason that must be reported. The index in "[1] has
    // no direction" counts the empty path before it, and two equal cells give no direction. In the
    // last text the step from (1, 1) to (1, 3) jumps over a cell.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"width": 5, "height")", "line 1"},
        {"", "line 1"},
        {R"({"width": "wide", "height": 5})", "width"},
        {R"({"width": 0, "height": 5})", "0 x 5"},
        {R"({"width": 5, "height": -1})", "5 x -1"},
        {R"({"width": 2000000000, "height": 5})", "2000000000 x 5"},
        {R"({"width": 5, "height": 5, "Type": 7})", "Type"},
        {R"({"width": 5, "height": 5, "arrowPaths": [{"body": [[4,2],[5,2]]}]})", "(5, 2)"},
        {R"({"width": 5, "height": 5, "arrowPaths": [{"body": [[0,-1],[0,0]]}]})", "(0, -1)"},
        {R"({"width": 5, "height": 5, "arrowPaths": [{}, {"body": [[1,1],[1,1]]}]})", "[1] has no direction"},
        {R"({"width": 5, "height": 5, "arrowPaths": [{"body": [[0,0],[1,1],[1,3]]}]})", "(1, 1) to (1, 3)"},
    };
    const test::TempFolder folder;
    test::TestApp app({.levels = folder.Path()});
    folder.Write("c.json", GoodLevel);
    folder.Write("a.json", GoodLevel);
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        // The bad file sorts between the two good ones, so "c" loading shows that reading went on
        // after the refusal. The good files were written in reverse, so the order of the result
        // comes from the names.
        folder.Write("b.json", text);
        const std::vector<LevelData> levels = ReadGameLevels();
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels[0].name, "a");
        EXPECT_EQ(levels[1].name, "c");
        EXPECT_THAT(app.TakeErrors(), ElementsAre(AllOf(HasSubstr("b.json"), HasSubstr(reason))));
    }
}

TEST(LevelDatabase, AnEmptyOneSaysSoAndGivesNothing) {
    const test::TempFolder folder;
    test::TestApp app;
    for (const std::string& path : {folder.Path(), folder.Path() + "/missing"}) {
        const LevelDatabase database{.levels = ReadLevelFolder(path)};
        EXPECT_THAT(app.TakeErrors(), testing::Contains(HasSubstr("database is empty")));
        EXPECT_EQ(database.GetRandomLevel(), nullptr);
        // The index drawn from an empty database has to be one that GetLevel answers with null, so
        // callers can chain the two.
        EXPECT_EQ(database.GetLevel(database.GetRandomLevelIndex(0, -1, false)), nullptr);
    }
}

// Gathers the different results of 200 draws. An even choice among four would practically never
// leave one out, so the set can be compared exactly.
std::set<int> Picks(const LevelDatabase& database, int displayIndex, int lastPlayed, bool replaying) {
    std::set<int> picks;
    for (int time = 0; time < 200; ++time)
        picks.insert(database.GetRandomLevelIndex(displayIndex, lastPlayed, replaying));
    return picks;
}

TEST(LevelDatabase, PastTheEndItPicksAmongTheFlaggedAndTheLastPlayed) {
    LevelDatabase database{.levels = std::vector<LevelData>(4)};
    EXPECT_THAT(Picks(database, 4, -1, false), ElementsAre(0, 1, 2, 3)) << "with none flagged, any will do";

    database.levels[1].UseInRandomizer = true;
    database.levels[3].UseInRandomizer = true;
    // Index 2 is within the four levels and is returned as it is, flagged or not. Index 4 is past
    // the end: a replay repeats the last played level, and otherwise the last played one joins the
    // flagged ones, with -1 standing for none.
    EXPECT_THAT(Picks(database, 2, 0, true), ElementsAre(2));
    EXPECT_THAT(Picks(database, 4, 0, true), ElementsAre(0));
    EXPECT_THAT(Picks(database, 4, -1, false), ElementsAre(1, 3));
    EXPECT_THAT(Picks(database, 4, 0, false), ElementsAre(0, 1, 3));
    EXPECT_TRUE(database.GetRandomLevel()->UseInRandomizer);
}

TEST(LevelDatabase, FindsVariationsAndMapLooks) {
    const LevelDatabase database{.levels = {{.levelNumber = 1}, {}, {.levelNumber = 1}},
                                 .mapLevelDatas = {{.levelType = LevelType::Easy}}};
    // The entries at 0 and 2 share a number and come back in database order. Index 3 is one past
    // the last and gives an empty list.
    EXPECT_THAT(database.GetLevelVariations(0), ElementsAre(database.GetLevel(0), database.GetLevel(2)));
    EXPECT_THAT(database.GetLevelVariations(1), ElementsAre(database.GetLevel(1)));
    EXPECT_THAT(database.GetLevelVariations(3), testing::IsEmpty());

    test::TestApp app;
    EXPECT_EQ(database.GetMapLevelData(LevelType::Easy), &database.mapLevelDatas[0]);
    EXPECT_EQ(database.GetMapLevelData(LevelType::Hard), nullptr);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Map level data for Hard not found")));
}

TEST(LevelRepresentation, SharesTheBoardsRegistryInOrderOfRegistration) {
    const LevelData level;
    LevelRepresentation representation(level, GameConditionType::Star);
    const auto registry = std::make_shared<ArrowRegistry>();
    representation.Arrows = registry;
    // Tail (3, 3) is set twice but stays one entry in its first place. Three entries remain, then
    // two after the removal, so asking the magnet for 5 gives 2.
    for (const GridCell& tail : {GridCell(3, 3), {0, 0}, {1, 1}, {3, 3}}) registry->Set(tail, nullptr);
    EXPECT_EQ(representation.ElementForMagnet(2).size(), 2u);

    EXPECT_TRUE(registry->Remove({0, 0}));
    EXPECT_FALSE(registry->Remove({0, 0}));
    EXPECT_EQ(representation.ElementForMagnet(5).size(), 2u);
    EXPECT_EQ(registry->Entries().front().tail, GridCell(3, 3));
}

}  // namespace
}  // namespace Varnholt
