// The course of the game: what each level is meant to be, before any arrow is laid.
#pragma once

#include <string>
#include <vector>

#include "game/level/level_data.h"
#include "weaver.h"

namespace level_maker {

struct LevelPlan {
    int number = 0;             // its place in the database, from 1
    Varnholt::LevelData level;  // everything but the arrows and the time
    CellGrid board{{0, 0}, Open};
    WeaveStyle style;
    double depthPerArrow = 0;  // the rounds to aim for, as a share of the arrows
    std::vector<Body> lesson;  // hand-made arrows, which replace the weaving
};

std::vector<LevelPlan> PlanLevels();

}  // namespace level_maker
