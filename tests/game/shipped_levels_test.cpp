// Every shipped level, checked with the game's own reader and movement rule, and the shape of the set as a whole.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/board/board_cells.h"
#include "game/board/level_solver.h"
#include "game/level/level_database.h"
#include "game/level/level_file.h"

namespace Varnholt {
namespace {

using Cell = std::pair<int, int>;

// Reads the shipped levels afresh for each test and hands them out by the number the player sees,
// from 1 to 300. What a board covers comes from CoveredCells; depth, solvability and the crossing
// flag come from SolveLevel, which runs again at each call, as nothing here keeps its result.
class ShippedLevels : public testing::Test {
protected:
    // Level() and begin() + 30 index without a check of their own, so the count is asserted first:
    // a fatal failure in SetUp keeps the test's body from running.
    void SetUp() override { ASSERT_EQ(levels.size(), 300u); }

    // By the number that the player sees.
    const LevelData& Level(int number) const { return levels[number - 1]; }

    // The lower median over an inclusive range of player numbers. From 11 to 50 there are 40
    // depths, and (40 - 1) / 2 = 19 picks the 20th smallest, so nothing is averaged. The range
    // must hold at least one level.
    int MedianDepth(int first, int last) const {
        std::vector<int> depths;
        for (int number = first; number <= last; ++number) depths.push_back(SolveLevel(Level(number)).Depth());
        std::ranges::sort(depths);
        return depths[(depths.size() - 1) / 2];
    }

    const std::vector<LevelData> levels = ReadGameLevels();
};

// emplace keeps the first arrow where two claim a cell and reports the second, so asking for the
// map also checks for overlaps. The pointers lead into level.arrowPaths and hold only as long as
// the level does.
std::map<Cell, const ArrowPath*> CoveredCells(const LevelData& level) {
    std::map<Cell, const ArrowPath*> cells;
    for (const ArrowPath& path : level.arrowPaths) {
        for (const GridCell& cell : path.body) {
            EXPECT_TRUE(cells.emplace(Cell{cell.x, cell.y}, &path).second) << "overlap in " << level.name;
        }
    }
    return cells;
}

bool HasDiagonalArrow(const LevelData& level) {
    return std::ranges::any_of(level.arrowPaths,
                               [](const ArrowPath& path) { return IsDiagonal(HeadDirection(path.body)); });
}

void ExpectWellFormed(const LevelData& level, const ArrowPath& path) {
    EXPECT_TRUE(path.IsArrow());
    for (std::size_t index = 1; index < path.body.size(); ++index) {
        const GridCell from = path.body[index - 1];
        const GridCell to = path.body[index];
        // The larger of the two distances must be exactly 1, so a step to any of the eight
        // neighbours passes: (2, 3) to (3, 4) gives max(1, 1) = 1. A repeated cell gives 0 and a
        // gap at least 2.
        EXPECT_EQ(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)), 1);
        // Two diagonal steps can cross without sharing a cell, which the overlap check can't see.
        // The arrow itself is among those asked, so each step is held against its own body too.
        const auto crosses = [&](const ArrowPath& other) { return BodyCrossesStep(other.body, from, to); };
        EXPECT_TRUE(std::ranges::none_of(level.arrowPaths, crosses));
    }
}

void ExpectTouchingColorsDiffer(const LevelData& level) {
    const auto cells = CoveredCells(level);
    for (const auto& [cell, path] : cells) {
        // Half of the eight directions is enough, as the loop visits both cells of a touching
        // pair: (2, 2) and (1, 3) are found from (1, 3) by the step (1, -1). Corners count as
        // touching.
        for (const auto& [dx, dy] : {Cell{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
            const auto beside = cells.find({cell.first + dx, cell.second + dy});
            if (beside == cells.end() || beside->second == path) continue;
            EXPECT_NE(beside->second->color, path->color);
        }
    }
}

// The reader has already refused any cell off the grid.
TEST_F(ShippedLevels, EachIsWellFormedSolvableAndFair) {
    // A level is a repeat when its heads stand on the same cells as an earlier level's, whatever
    // its bodies, colors or name.
    std::set<std::set<Cell>> layouts;
    for (int number = 1; number <= std::ssize(levels); ++number) {
        const LevelData& level = Level(number);
        SCOPED_TRACE(level.name);
        std::set<Cell> heads;
        for (const ArrowPath& path : level.arrowPaths) {
            ExpectWellFormed(level, path);
            heads.emplace(path.body[0].x, path.body[0].y);
        }
        EXPECT_TRUE(layouts.insert(heads).second) << "repeats an earlier level";
        ExpectTouchingColorsDiffer(level);

        const LevelSolution solution = SolveLevel(level);
        const int arrows = static_cast<int>(level.arrowPaths.size());
        EXPECT_TRUE(solution.solved);
        // After level 20 at most a third of the arrows may be free at the start: of 30 arrows, 10
        // free ones give 10 * 3 = 30 and pass, 11 give 33 and fail.
        EXPECT_LE(solution.FreeAtStart() * (number > 20 ? 3 : 1), arrows);
        EXPECT_GE(level.Duration, 30 + 3 * arrows);
        EXPECT_EQ(level.maxMoves, 0) << "would become the number of stars";
    }
}

// Silhouettes are symmetric, so the covered cells and their mirror images together show the intended shape.
TEST_F(ShippedLevels, BoardsAreDense) {
    int silhouettes = 0;
    for (const LevelData& level : levels) {
        const auto cells = CoveredCells(level);
        // The whole rectangle is the measure for a Classic level; for a silhouette it is replaced
        // below.
        std::size_t area = level.width * level.height;
        if (level.levelName != "Classic") {
            ++silhouettes;
            // On a board 10 wide, x = 2 mirrors to 10 - 1 - 2 = 7. If (2, 4) is covered and (7, 4)
            // is not, the entry adds one to the area, standing for the gap. A gap on both sides at
            // once is not seen.
            const auto lacksTwin = [&](const auto& entry) {
                return !cells.contains({level.width - 1 - entry.first.first, entry.first.second});
            };
            area = cells.size() + std::ranges::count_if(cells, lacksTwin);
        }
        EXPECT_GE(cells.size(), 0.9 * area) << level.name;
    }
    EXPECT_NEAR(silhouettes, 75, 5);
}

TEST_F(ShippedLevels, DifficultyGrowsInWaves) {
    EXPECT_EQ(SolveLevel(Level(1)).Depth(), 1);
    EXPECT_EQ(SolveLevel(Level(2)).Depth(), 2);
    EXPECT_GE(MedianDepth(11, 50), 5);
    EXPECT_GE(MedianDepth(200, 300), 12);

    int hardLevels = 0;
    // Stops one short of the end, because a Hard level is compared with the one after it.
    for (int number = 1; number < std::ssize(levels); ++number) {
        if (Level(number).Type != LevelType::Hard) continue;
        ++hardLevels;
        EXPECT_LT(SolveLevel(Level(number + 1)).Depth(), SolveLevel(Level(number)).Depth()) << number;
    }
    EXPECT_NEAR(hardLevels, 60, 5);
    EXPECT_FALSE(levels.front().UseInRandomizer);
    EXPECT_GE(std::ranges::count(levels, true, &LevelData::UseInRandomizer), 100);
}

TEST_F(ShippedLevels, DiagonalsComeAfterLevelThirty) {
    EXPECT_TRUE(std::none_of(levels.begin(), levels.begin() + 30, HasDiagonalArrow));
    EXPECT_GE(std::ranges::count_if(levels, HasDiagonalArrow), 30);
    // The cheap look at the heads comes first, so the solver runs only for levels with a diagonal
    // arrow.
    const auto crossingMatters = [](const LevelData& level) {
        return HasDiagonalArrow(level) && SolveLevel(level).crossingMatters;
    };
    EXPECT_GE(std::ranges::count_if(levels, crossingMatters), 10);
}

TEST_F(ShippedLevels, VariationsFollowTheirLevelAndComeFreeAndPaid) {
    const LevelDatabase database{.levels = levels};
    std::set<bool> paid;
    for (int index = 0; index < database.AmountOfLevels(); ++index) {
        const std::vector<const LevelData*> variations = database.GetLevelVariations(index);
        ASSERT_FALSE(variations.empty());
        EXPECT_EQ(variations.front(), database.GetLevel(index));
        // The first entry is the level itself, so only the others are asked whether they are paid.
        // The set is ordered and drops duplicates, and so ends as false, true however many
        // variations there are.
        for (const LevelData* variation : std::span(variations).subspan(1)) paid.insert(variation->isPaid);
    }
    EXPECT_THAT(paid, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace Varnholt
