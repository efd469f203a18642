// The level maker's random numbers. The standard fixes the engine's output but not the distributions', so the
// mapping is our own and a seed gives the same levels with every compiler.
#pragma once

#include <cstdint>
#include <numeric>
#include <random>
#include <span>

namespace level_maker {

class Dice {
public:
    // Each stream of a seed is independent, so retuning one level leaves the others as they were.
    Dice(std::uint32_t seed, std::uint32_t stream) {
        std::seed_seq sequence{seed, stream};
        generator.seed(sequence);
    }

    // Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(Unit() * (high - low + 1)); }
    double Within(double low, double high) { return low + Unit() * (high - low); }
    bool Chance(double probability) { return Unit() < probability; }

    // An index into the weights, each as likely as its weight.
    std::size_t Weighted(std::span<const double> weights) {
        double rest = Unit() * std::accumulate(weights.begin(), weights.end(), 0.0);
        std::size_t index = 0;
        while (index + 1 < weights.size() && rest >= weights[index]) rest -= weights[index++];
        return index;
    }

private:
    double Unit() { return static_cast<double>(generator()) / (std::mt19937::max() + 1.0); }

    std::mt19937 generator;
};

}  // namespace level_maker
