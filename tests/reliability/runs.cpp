/*
 * Turns a batch number into a row of seeds and calls the run for each, with environment variables
 * able to move or resize that row.
 */
#include "reliability/runs.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace test {
namespace {

constexpr int kBatchSpacing = 1'000'000;

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

}  // namespace

void ForEachSeed(int batch, int seedsPerBatch, const std::function<void(std::uint32_t)>& run) {
    const int first = FromEnvironment("MIREFELL_FIRST_SEED", 0);
    const int end = first + FromEnvironment("MIREFELL_SEEDS", seedsPerBatch);
    for (int seed = first; seed < end && !testing::Test::HasFailure(); ++seed) {
        fmt::print("MIREFELL_FIRST_SEED={}\n", seed);
        std::fflush(stdout);
        // Seed 3 of batch 2 runs as 2000003, while the line printed above shows the 3 that the
        // variable takes.
        run(batch * kBatchSpacing + seed);
    }
}

}  // namespace test
