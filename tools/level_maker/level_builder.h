// Turns a plan into a level: weaves many boards, solves each by the game's rule, and keeps the nearest to the plan.
#pragma once

#include <cstdint>

#include "curriculum.h"

namespace level_maker {

// Throws when no board meets the plan.
Varnholt::LevelData BuildLevel(const LevelPlan& plan, std::uint32_t seed);

}  // namespace level_maker
