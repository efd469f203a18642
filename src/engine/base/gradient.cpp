// Straight blends between neighbouring keys, level beyond the outer ones.
#include "engine/base/gradient.h"

#include <algorithm>

#include "engine/base/math.h"

namespace engine {
namespace {

// Needs keys sorted by time. Keys at 0.2 and 0.6 with time 0.3 give a quarter of the way.
template <class Key, class Value>
Value Blend(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty()) return Key{}.*value;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : *(next - 1);
    // Outside the keys both ends are the same key, so InverseLerp sees equal times, returns 0 and
    // the value stays level.
    const Key& to = next == keys.end() ? from : *next;
    return Lerp(from.*value, to.*value, InverseLerp(from.time, to.time, time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    return Blend(colorKeys, &ColorKey::color, time).WithAlpha(Blend(alphaKeys, &AlphaKey::alpha, time));
}

}  // namespace engine
