/*
 * Draws numbers, and lists and pools of distinct integers, from the engine's static Random. That
 * state is shared, so InitState, or constructing a RandomCenter, changes what RandomIdxs draws
 * next as well.
 */
#include "payments/toolbox/random_center.h"

#include <numeric>
#include <set>

#include "engine/base/random.h"
#include "engine/serial/date_time.h"

using engine::Random;

namespace {

std::vector<int> Ascending(int min, int maxExcluded) {
    std::vector<int> values(maxExcluded > min ? maxExcluded - min : 0);
    std::iota(values.begin(), values.end(), min);
    return values;
}

}  // namespace

RandomCenter::RandomCenter() {
    InitState(engine::DateTime::Now().Millisecond());
}

void RandomCenter::InitState(int seed) const {
    Random::Seed(static_cast<std::uint64_t>(seed));
}

float RandomCenter::GetRandom() const {
    return Random::Value();
}

float RandomCenter::GetFloatRange(float min, float max) const {
    return Random::Range(min, max);
}

int RandomCenter::GetIntRange(int min, int maxExcluded) const {
    return Random::Range(min, maxExcluded);
}

std::vector<int> RandomCenter::GetRandomList(int min, int maxExcluded, int count) const {
    constexpr int kMaxDraws = 100000;
    // The range is measured in 64 bits because its width can exceed an int. From 0 to 5, a count
    // of 5 returns 0 to 4 unshuffled; a count of 4 goes on to the draws.
    if (std::int64_t{maxExcluded} - min <= count) return Ascending(min, maxExcluded);
    std::vector<int> values;
    std::set<int> drawn;
    // Repeats are thrown away but still use up a draw, so the cap ends the loop and the list can
    // come out shorter than asked.
    for (int draws = 0; std::ssize(values) < count && draws < kMaxDraws; ++draws) {
        const int value = GetIntRange(min, maxExcluded);
        if (drawn.insert(value).second) values.push_back(value);
    }
    return values;
}

void RandomIdxs::Reset(int count) {
    ranIdxs = Ascending(0, count);
}

int RandomIdxs::GetValue() {
    idxTemp = Random::Range(0, static_cast<int>(ranIdxs.size()));
    valueTemp = ranIdxs.at(idxTemp);
    ranIdxs.erase(ranIdxs.begin() + idxTemp);
    return valueTemp;
}
