#include "scenes/economy/reward_flights.h"

#include "engine/app/settings.h"
#include "scenes/kit/surfaces.h"

namespace Varnholt {
namespace {

using namespace kit;

Ref<Image> BuildFlyingIcon(SceneObject* parent) {
    return Picture(*parent, "coin", Sized({120, 120}));
}

Ref<SceneObject> TargetOf(RewardType type, const RewardFlightTargets& targets) {
    switch (type) {
        case RewardType::Coins: return targets.coins;
        case RewardType::Power4:
        case RewardType::Power5: return targets.lives;
        case RewardType::Piggy: return targets.piggy;
        default: return targets.powerUps;
    }
}

}  // namespace

Ref<RewardFlowController> BuildRewardFlights(SceneObject& canvas, const RewardFlightTargets& targets) {
    const auto controller = Node(canvas, "Reward Flights", Sized({})).AddComponent<RewardFlowController>();
    controller->StartingPoint = controller->Object();
    controller->RwTemplate = BuildFlyingIcon;
    Settings::ReadInto("rewardFlights.PlaySimultaneous", controller->PlaySimultaneous);
    Settings::ReadInto("rewardFlights.RewardTransforms", controller->RewardTransforms);
    for (RewardTransform& flight : controller->RewardTransforms) flight.EndPoint = TargetOf(flight.Type, targets);
    return controller;
}

}  // namespace Varnholt
