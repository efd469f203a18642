/*
 * Plays reward flights from two sources: the queue, once a scene has loaded, and purchases, on
 * request. Both run through PlayRewards and PlayTogether, which waits on CurrencyFlow's completion
 * event. BeginPlayback and EndPlayback enclose each run and have to stay paired, because their
 * shared count decides when the shell hears that playing is over.
 */
#include "economy/flow/reward_flow_controller.h"

#include <algorithm>
#include <utility>

#include "economy/flow/currency_flow.h"
#include "economy/shell_links.h"
#include "engine/base/log.h"
#include "shell/loading/scene_loader.h"
#include "shell/transition/scene_transition_manager.h"

namespace Varnholt::Framework {
namespace {

constexpr float kRestAfterPurchase = 0.6f;  // seconds

}  // namespace

void RewardFlowController::PlayAnim(const std::string& /*sceneName*/) {
    StartRoutine(PlayQueue());
}

void RewardFlowController::PlayPurchaseAnimation(std::vector<FlowReward> flowRewards, Action onComplete) {
    StartRoutine(PlayPurchase(std::move(flowRewards), std::move(onComplete)));
}

RewardTransform* RewardFlowController::GetPreparedTransform(FlowReward reward) {
    // The first entry of the type wins. Defaults are written into the stored entry and stay there
    // for later calls, and the returned pointer holds only as long as the list isn't changed.
    const auto found = std::ranges::find(RewardTransforms, reward.RwType, &RewardTransform::Type);
    if (found == RewardTransforms.end()) {
        Log::Warning("[RewardFlowController] No RewardTransform found for type: {0}", EnumName(reward.RwType));
        return nullptr;
    }
    if (!found->StartingPoint) found->StartingPoint = StartingPoint;
    if (!found->EndPoint) found->EndPoint = EndPoint;
    if (!found->Template) found->Template = RwTemplate;
    return &*found;
}

// On creation rather than at the start: a panel may ask to open as its scene starts, and must already wait then.
void RewardFlowController::OnCreate() {
    if (!RewardFlowQueue::HasRewards()) return;
    // The flights start only once the scene is uncovered.
    BeginPlayback();
    // Records that the queue's playback is already counted, so that the first PlayQueue doesn't
    // count it again.
    isQueueWaiting = true;
    SceneTransitionManager::AfterLoad.Add(this, &RewardFlowController::PlayAnim);
    SceneLoader::AfterLoad.Add(this, &RewardFlowController::PlayAnim);
}

void RewardFlowController::OnDestroy() {
    RewardFlowQueue::Clear();
    // A count above zero means that some playback never reached EndPlayback, so the shell has to
    // be told separately.
    if (runningPlaybacks > 0) ShellLinks::AbandonRewardFlow();
}

Routine RewardFlowController::PlayQueue() {
    if (!std::exchange(isQueueWaiting, false)) BeginPlayback();
    co_await PlayRewards(RewardFlowQueue::GetRewards());
    OnFlowAnimationComplete();
    EndPlayback();
    RewardFlowQueue::Clear();
}

Routine RewardFlowController::PlayPurchase(std::vector<FlowReward> flowRewards, Action onComplete) {
    BeginPlayback();
    co_await PlayRewards(flowRewards);
    co_await Seconds(kRestAfterPurchase);
    // Ended before the callback, so that whatever this opens isn't held up by the playback it
    // follows.
    EndPlayback();
    if (onComplete) onComplete();
}

Routine RewardFlowController::PlayRewards(std::vector<FlowReward> flowRewards) {
    if (PlaySimultaneous) {
        co_await PlayTogether(flowRewards);
        co_return;
    }
    for (const FlowReward& reward : flowRewards) {
        // One reward per call: the next flight starts only when the previous one has finished.
        const std::vector alone{reward};
        co_await PlayTogether(alone);
    }
}

// Takes its list by value because the routine is suspended between frames and must not depend on
// the caller's copy.
Routine RewardFlowController::PlayTogether(std::vector<FlowReward> flowRewards) {
    // Shared with the listener, which outlives this routine if that is stopped.
    const auto finished = std::make_shared<int>(0);
    // Added before any flight is spawned, since one without icons or end point completes inside
    // SpawnCurrency and would be missed.
    const ListenerId listener = CurrencyFlow::OnAnimationComplete.Add(this, [finished] { ++*finished; });
    int expected = 0;
    for (const FlowReward& reward : flowRewards) {
        const RewardTransform* flight = GetPreparedTransform(reward);
        // Not counted as expected: of three rewards with one unknown type, the loop below waits
        // for two.
        if (!flight) continue;
        ++expected;
        // A copy, so that this reward's icon doesn't stay in the shared entry for the next one.
        RewardTransform shown = *flight;
        if (reward.icon) shown.RewardSprite = reward.icon;
        CurrencyFlow::SpawnCurrency(shown);
    }
    while (*finished < expected) co_await NextFrame();
    CurrencyFlow::OnAnimationComplete.Remove(listener);
}

void RewardFlowController::BeginPlayback() {
    ++runningPlaybacks;
    ShellLinks::SetRewardFlowPlaying(true);
}

void RewardFlowController::EndPlayback() {
    // When two playbacks overlap, the first to end lowers the count from 2 to 1 and the shell
    // still sees the flow as playing.
    if (--runningPlaybacks == 0) ShellLinks::SetRewardFlowPlaying(false);
}

}  // namespace Varnholt::Framework
