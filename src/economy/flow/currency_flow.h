// One flight: icons appear, scatter and spin, fly to their target and make it pulse. It runs on unscaled time.
#pragma once

#include "economy/flow/reward_transform.h"

namespace Varnholt::Framework {

class CurrencyFlow {
public:
    static constexpr int kSortingOrder = 900;  // icons fly above every page

    static inline StaticEvent<> OnAnimationComplete;  // of any flight

    // The callback runs when the first icon lands. A flight of no icons, or to nowhere, ends at once.
    static void SpawnCurrency(const RewardTransform& rewardTransform, Action onCurrencyHittedTarget = {});

private:
    class Animation;
};

}  // namespace Varnholt::Framework
