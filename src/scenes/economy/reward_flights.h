// The menu's flights of rewards, from the middle of the screen to where each reward is kept.
#pragma once

#include "economy/flow/reward_flow_controller.h"

namespace Varnholt {

// Each pulses as icons land on it, and must rest at a scale of 1. A reward whose target is empty doesn't fly.
struct RewardFlightTargets {
    Ref<SceneObject> coins;     // the counter's icon
    Ref<SceneObject> lives;     // the indicator's heart
    Ref<SceneObject> powerUps;  // the play button
    Ref<SceneObject> piggy;     // the piggy bank's button
};

Ref<RewardFlowController> BuildRewardFlights(SceneObject& canvas, const RewardFlightTargets& targets);

}  // namespace Varnholt
