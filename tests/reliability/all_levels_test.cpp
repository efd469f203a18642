// Every shipped level, and some of the endless ones after them, won by taps.
#include <gtest/gtest.h>

#include "reliability/runs.h"
#include "support/puzzle.h"

namespace {

using engine::Json;
using namespace test;

constexpr int kShippedLevels = 300;
constexpr int kStretch = 20;

class AllLevels : public testing::TestWithParam<int> {};

// With the clock running, so that each level's time is shown to be enough at three taps a second.
TEST_P(AllLevels, AreWonWithoutAWrongTap) {
    GameApp game({.settings = R"({"game": {"GameConstrain": "Star_and_Time"}})"});
    StartAtLevel(game, GetParam());
    Json state = game.State();
    for (int level = GetParam(); level < GetParam() + Scaled(kStretch); ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        ASSERT_EQ(state["level"], level);
        ASSERT_GT(state["board"]["arrows"].Size(), 0u);
        SolveBoard(game);
        EXPECT_EQ(game.State()["movesLeft"], state["movesLeft"]);

        const Json before = std::exchange(state, GoToNextLevel(game));
        EXPECT_GT(state["coins"].AsInt(), before["coins"].AsInt());
        EXPECT_EQ(state["lives"], before["lives"]);
    }
}

INSTANTIATE_TEST_SUITE_P(From, AllLevels,
                         testing::Range(1, kShippedLevels + kStretch, Scaled(kStretch, kShippedLevels)));

}  // namespace
