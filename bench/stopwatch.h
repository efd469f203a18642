// Wall time for the benchmarks that time a part of each iteration by hand.
#pragma once

#include <chrono>

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}
