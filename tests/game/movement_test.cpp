// The movement rule, played on bare boards, and the conversion between cells, the world and the screen.
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/board/coordinate_converter.h"
#include "game/board/level_solver.h"
#include "game/board/movement_validator.h"
#include "support/test_app.h"

namespace Varnholt {
namespace {

using Body = std::vector<GridCell>;
using Rounds = std::vector<std::vector<int>>;

// The first cell of a body is the head, and its second cell gives the direction: {{1, 1}, {0, 1}}
// points to +x. An arrow's index in the list is the number that the expected rounds use.
LevelData FiveByFive(const std::vector<Body>& bodies) {
    LevelData level{.width = 5, .height = 5};
    for (const Body& body : bodies) level.arrowPaths.push_back({.body = body});
    return level;
}

TEST(Movement, ArrowsLeaveOnlyWhenTheirRunIsFree) {
    struct Case {
        const char* name;
        std::vector<Body> bodies;
        Rounds rounds;
        bool solved = true;
        // True in just the two cases where the other arrow's segment cuts a diagonal step and
        // neither of its cells lies on the run.
        bool crossingMatters = false;
    };
    // From head (2, 2) the diagonal run visits (3, 3) and (4, 4). The segment (4, 3)-(3, 4) cuts
    // between these two, so arrow 1 must go first. Cells (3, 2) and (2, 3) of two different arrows
    // form no segment and let it through. A first step of length 2 still moves one cell at a time,
    // so it meets (3, 0).
    const Case cases[] = {
        {"on the edge", {{{4, 2}, {3, 2}}}, {{0}}},
        {"blocked from afar", {{{1, 1}, {0, 1}}, {{4, 0}, {4, 1}}}, {{1}, {0}}},
        {"passing beside", {{{1, 1}, {0, 1}}, {{3, 3}, {3, 2}}}, {{0, 1}}},
        {"facing each other", {{{1, 1}, {0, 1}}, {{3, 1}, {4, 1}}}, {}, false},
        {"facing its own tail", {{{1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}}}, {}, false},
        {"diagonal into a cell", {{{2, 2}, {1, 1}}, {{3, 4}, {4, 4}}}, {{1}, {0}}},
        {"diagonal across a segment", {{{2, 2}, {1, 1}}, {{4, 3}, {3, 4}}}, {{1}, {0}}, true, true},
        {"diagonal across it reversed", {{{2, 2}, {1, 1}}, {{3, 4}, {4, 3}}}, {{1}, {0}}, true, true},
        {"diagonal between two arrows", {{{2, 2}, {1, 1}}, {{3, 1}, {3, 2}}, {{1, 3}, {2, 3}}}, {{0, 1, 2}}},
        {"diagonal beside a segment", {{{2, 2}, {1, 1}}, {{3, 4}, {2, 3}}}, {{0, 1}}},
        {"straight beside a segment", {{{2, 2}, {1, 2}}, {{4, 3}, {3, 4}}}, {{0, 1}}},
        {"a long first step points by its signs", {{{2, 0}, {0, 0}}, {{3, 1}, {3, 0}}}, {{1}, {0}}},
        {"a single cell is no obstacle", {{{1, 1}, {0, 1}}, {{3, 1}}}, {{0}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const LevelSolution solution = SolveLevel(FiveByFive(each.bodies));
        EXPECT_EQ(solution.rounds, each.rounds);
        EXPECT_EQ(solution.solved, each.solved);
        EXPECT_EQ(solution.crossingMatters, each.crossingMatters);
    }
}

struct BoardWithOneArrow : IBoardCells {
    // Two diagonal segments: a run along y = 2 enters the head cell, while the run from (1, 1)
    // meets the segment (4, 3)-(3, 4) between cells.
    Body body{{3, 2}, {4, 3}, {3, 4}};

    bool IsInsideGrid(GridCell cell) const override { return FiveByFive({}).Contains(cell); }
    bool HasArrowAt(GridCell cell) const override { return BodyCovers(body, cell); }
    bool DoesArrowCrossDiagonal(GridCell from, GridCell to) const override { return BodyCrossesStep(body, from, to); }
};

TEST(Movement, ValidMovesPassOverCellsAndStopAtACrossing) {
    const BoardWithOneArrow board;
    const MovementValidator validator(board);
    // The occupied cell (3, 2) stays in the list, which runs on to the edge. In the diagonal
    // below, (4, 4) is missing because the step to it crosses a segment.
    EXPECT_EQ(validator.GetValidMoves({}, Body{{1, 2}, {0, 2}}), (Body{{2, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(validator.GetValidMoves({}, Body{{1, 1}, {0, 0}}), (Body{{2, 2}, {3, 3}}));
}

TEST(Movement, ABodyWithoutADirectionNeverMoves) {
    const BoardWithOneArrow board;
    const MovementValidator validator(board);
    // No head, no second cell, and two equal cells whose difference is zero: a zero step would
    // never reach the edge.
    for (const Body& body : {Body{}, Body{{0, 0}}, Body{{0, 0}, {0, 0}}}) {
        EXPECT_FALSE(validator.CanMove(body));
        EXPECT_TRUE(validator.GetValidMoves({}, body).empty());
    }
}

TEST(Coordinates, PositionsGoToTheNearestCell) {
    const test::TestApp app({.size = {500, 1000}});
    const Ref<SceneObject> rig = SceneObject::Create("Camera");
    const Ref<Camera> camera = rig->AddComponent<Camera>();
    const CoordinateConverter converter(GameRenderMode::LineRenderer2D, camera);
    // Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes 4. The z value plays no
    // part.
    EXPECT_EQ(converter.WorldToGrid({2.5f, 3.5f, 0}), GridCell(2, 4));
    EXPECT_EQ(converter.WorldToGrid({-1.5f, 0.6f, 7}), GridCell(-2, 1));

    rig->SetPosition({2, 3, -10});  // a hundred pixels to a cell
    // The middle pixel (250, 500) is world (2, 3), so this one is (3.1, 0.9), which rounds to (3,
    // 1).
    EXPECT_EQ(converter.ScreenToGrid({360, 290}), GridCell(3, 1));
    EXPECT_EQ(converter.ScreenToGrid3D({250, 500}), CoordinateConverter::NoCell) << "the ray runs level";
    // The 3D conversion meets the plane y = 0, so from height 3 the ray must point down to hit a
    // cell.
    camera->LookAt({4, 0, 0});
    EXPECT_EQ(converter.ScreenToGrid3D({250, 500}), GridCell(4, 0));
    camera->LookAt({4, 9, 0});
    EXPECT_EQ(converter.ScreenToGrid3D({250, 500}), CoordinateConverter::NoCell) << "the plane is behind";
}

}  // namespace
}  // namespace Varnholt
