// What makes one board better than another, and how long a player gets for it.
#include "level_builder.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "game/board/board_cells.h"
#include "game/board/level_solver.h"
#include "painter.h"
#include "silhouettes.h"

namespace level_maker {
namespace {

using Varnholt::ArrowPath;
using Varnholt::LevelData;
using Varnholt::LevelSolution;

constexpr int Attempts = 400;
constexpr double MaxTangle = 4;
constexpr double MinFill = 0.92;
constexpr int LastGentleLevel = 9;

LevelData WithArrows(const LevelPlan& plan, const std::vector<Body>& bodies) {
    LevelData level = plan.level;
    for (const Body& body : bodies) level.arrowPaths.push_back({.body = body});
    return level;
}

double Fill(const LevelPlan& plan, const LevelData& level) {
    double covered = 0;
    for (const ArrowPath& path : level.arrowPaths) covered += path.body.size();
    return covered / plan.board.Count(Open);
}

template <class Predicate>
double Share(const LevelData& level, Predicate predicate) {
    return static_cast<double>(std::ranges::count_if(level.arrowPaths, predicate)) / level.arrowPaths.size();
}

bool MeetsPlan(const LevelPlan& plan, const LevelData& level, const LevelSolution& solution) {
    const auto diagonal = [](const ArrowPath& path) {
        return Varnholt::IsDiagonal(Varnholt::HeadDirection(path.body));
    };
    const int arrowsPerFreeOne = plan.number <= LastGentleLevel ? 2 : 3;
    return solution.solved && solution.crossingMatters == plan.style.crossings &&
           std::ranges::count_if(level.arrowPaths, diagonal) == plan.style.diagonals &&
           solution.FreeAtStart() * arrowsPerFreeOne <= std::ssize(level.arrowPaths) &&
           solution.FreeAtStart() >= 2;  // nobody should have to hunt for the only first move
}

// The share of a silhouette's outline that no segment follows.
double BrokenOutline(const LevelPlan& plan, const LevelData& level) {
    const auto onOutline = [&](GridCell cell) { return IsOnOutline(plan.board, cell); };
    const double length = static_cast<double>(std::ranges::count_if(plan.board.CellsWith(Open), onOutline));
    if (length == 0) return 0;
    int traced = 0;
    for (const ArrowPath& path : level.arrowPaths) {
        for (std::size_t index = 1; index < path.body.size(); ++index) {
            if (onOutline(path.body[index - 1]) && onOutline(path.body[index])) ++traced;
        }
    }
    return 1 - traced / length;
}

// How far the board is from the ideal; the factors weigh the flaws against each other.
double Flaws(const LevelPlan& plan, const LevelData& level, const LevelSolution& solution) {
    const double arrows = static_cast<double>(level.arrowPaths.size());
    const double wantedArrows = plan.board.Count(Open) / plan.style.meanLength;
    double commonestDirection = 0;
    for (const GridCell& step : AxisSteps) {
        const auto points = [&](const ArrowPath& path) { return Varnholt::HeadDirection(path.body) == step; };
        commonestDirection = std::max(commonestDirection, Share(level, points));
    }
    const double stubs = Share(level, [](const ArrowPath& path) { return path.body.size() == 2; });
    const double gaps = 1 - Fill(plan, level);
    return 3 * std::abs(solution.Depth() / (plan.depthPerArrow * wantedArrows) - 1) +
           2 * std::abs(arrows / wantedArrows - 1) + 30 * gaps + 2 * commonestDirection + 1.5 * stubs +
           solution.FreeAtStart() / arrows + 6 * BrokenOutline(plan, level);
}

// Enough to find every arrow without hurry: a search takes longer where few of many arrows are free.
float FairDuration(const LevelData& level) {
    constexpr double SecondsToLook = 30;
    constexpr double SecondsPerArrow = 3;
    constexpr double SecondsPerRound = 3;
    constexpr double Step = 5;
    const double seconds =
        SecondsToLook + SecondsPerArrow * level.arrowPaths.size() + SecondsPerRound * SolveLevel(level).Depth();
    return static_cast<float>(std::ceil(seconds / Step) * Step);
}

std::optional<LevelData> BestWeave(const LevelPlan& plan, std::uint32_t seed) {
    Dice dice(seed, plan.number);
    std::optional<LevelData> best;
    double fewestFlaws = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        WeaveStyle style = plan.style;
        style.tangle = dice.Within(0, MaxTangle);
        // Bodies often run into a dead end, so they must aim longer than they are meant to be.
        style.meanLength *= dice.Within(1, 1.5);
        LevelData level = WithArrows(plan, Weave(plan.board, style, dice));
        if (Fill(plan, level) < MinFill) continue;
        const LevelSolution solution = SolveLevel(level);
        if (!MeetsPlan(plan, level, solution)) continue;
        const double flaws = Flaws(plan, level, solution);
        if (flaws >= fewestFlaws || !Paint(level, plan.number)) continue;
        fewestFlaws = flaws;
        best = std::move(level);
    }
    return best;
}

std::optional<LevelData> Lesson(const LevelPlan& plan) {
    LevelData level = WithArrows(plan, plan.lesson);
    if (!SolveLevel(level).solved || !Paint(level, plan.number)) return std::nullopt;
    return level;
}

}  // namespace

LevelData BuildLevel(const LevelPlan& plan, std::uint32_t seed) {
    std::optional<LevelData> level = plan.lesson.empty() ? BestWeave(plan, seed) : Lesson(plan);
    if (!level) throw std::runtime_error("no board meets the plan of level " + std::to_string(plan.number));
    // `maxMoves` stays 0: a number would become the star budget too, and each condition's default is the fair one.
    level->Duration = FairDuration(*level);
    return *level;
}

}  // namespace level_maker
