// Plays the flights of rewards to their counters: those queued at a level's end once the scene has loaded, and
// those of the claim popup when it closes. Destroying it empties the queue, so the game scene has none.
#pragma once

#include "core/generic_singleton_class.h"
#include "economy/flow/reward_flow_queue.h"
#include "economy/flow/reward_transform.h"

namespace Varnholt::Framework {

class RewardFlowController final : public GenericSingletonClass<RewardFlowController> {
public:
    static inline StaticEvent<> OnFlowAnimationComplete;  // after the queue has played

    // For the flights that name none of their own.
    Ref<SceneObject> StartingPoint;
    Ref<SceneObject> EndPoint;
    Template<Image> RwTemplate;

    bool PlaySimultaneous = false;
    std::vector<RewardTransform> RewardTransforms;

    void PlayAnim(const std::string& sceneName);
    void PlayPurchaseAnimation(std::vector<FlowReward> flowRewards, Action onComplete = {});

    // Null, with a warning, for a type that has no flight.
    RewardTransform* GetPreparedTransform(FlowReward reward);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine PlayQueue();
    Routine PlayPurchase(std::vector<FlowReward> flowRewards, Action onComplete);
    Routine PlayRewards(std::vector<FlowReward> flowRewards);
    Routine PlayTogether(std::vector<FlowReward> flowRewards);
    void BeginPlayback();
    void EndPlayback();

    int runningPlaybacks = 0;
    bool isQueueWaiting = false;  // for the scene to be uncovered, and already counted as playing
};

}  // namespace Varnholt::Framework
