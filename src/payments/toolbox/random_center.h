// Draws from the game's shared random source. For anything that must not be guessed, see crypto.h.
#pragma once

#include <vector>

#include "payments/module/instance_component_base.h"

class RandomCenter final : public CSingleton<RandomCenter> {
public:
    // Seeds the shared source with the device clock's millisecond.
    RandomCenter();

    void InitState(int seed) const;
    float GetRandom() const;
    float GetFloatRange(float min, float max) const;
    int GetIntRange(int min, int maxExcluded) const;
    // Distinct values; the whole range, in order, when it holds no more than `count`.
    std::vector<int> GetRandomList(int min, int maxExcluded, int count) const;
};

// Draws the indices below a count, each once.
class RandomIdxs {
public:
    int idxTemp = 0;    // where in the pool the last draw was
    int valueTemp = 0;  // and what it gave

    void Reset(int count);
    // Throws std::out_of_range when all have been drawn.
    int GetValue();

private:
    std::vector<int> ranIdxs;
};
