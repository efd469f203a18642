// How long the runs of this folder are, and the seeds they use. See README.md.
#pragma once

#include <cstdint>
#include <functional>

#include "level_maker/dice.h"

namespace test {

using level_maker::Dice;

// Without the optimiser a frame costs ten times as much, so each kind of run only shows that it still works.
#ifdef __OPTIMIZE__
inline constexpr bool kIsFullRun = true;
#else
inline constexpr bool kIsFullRun = false;
#endif

constexpr int Scaled(int full, int brief = 1) {
    return kIsFullRun ? full : brief;
}

// Runs that batch's seeds, until one fails. Each is printed first, since a crash leaves no other trace of it.
void ForEachSeed(int batch, int seedsPerBatch, const std::function<void(std::uint32_t seed)>& run);

template <class Items>
auto Pick(Dice& dice, const Items& items) {
    return std::data(items)[dice.Between(0, static_cast<int>(std::size(items)) - 1)];
}

}  // namespace test
