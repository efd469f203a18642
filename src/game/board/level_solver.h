// Plays a level by the movement rule with no scene: the proof that a level can be won, and the measure of how hard.
#pragma once

#include <vector>

#include "game/level/level_data.h"

namespace Varnholt {

// Removing an arrow never blocks another, so taking every free arrow, round after round, wins any winnable level.
struct LevelSolution {
    std::vector<std::vector<int>> rounds;  // the indices into `arrowPaths` that leave in each round
    bool solved = false;
    bool crossingMatters = false;  // in some round an arrow is held back by a diagonal segment alone

    int Depth() const { return static_cast<int>(rounds.size()); }
    int FreeAtStart() const { return rounds.empty() ? 0 : static_cast<int>(rounds.front().size()); }
};

LevelSolution SolveLevel(const LevelData& level);

}  // namespace Varnholt
