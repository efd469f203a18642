/*
 * Ties a rewards set to its views and to the page it is on. InitializeComponents binds the views
 * and listens to the set; until it has succeeded, the page and update handlers test nothing.
 * MarkAsDirty only raises a flag, which OnUpdate acts on while the page is displayed. A grant
 * comes back through RewardRecieved, whoever made it.
 */
#include "economy/rewards/rewards_holder.h"

#include <boost/core/demangle.hpp>

#include "economy/claim/ui_rewards_confirmation.h"
#include "economy/rewards/rewards_map.h"
#include "engine/base/log.h"

namespace Varnholt::Framework {

void RewardsHolder::Init(UIPage& page) {
    isPageActive = page.IsPageDisplayed();
}

void RewardsHolder::OnPageStateChanged(bool state) {
    isPageActive = state;
    if (!isInitialized || !state) return;
    // Tested on each opening whether dirty or not, which is why the flag can be cleared
    // afterwards.
    if (CheckDisableState()) Object().SetActive(false);
    isDirty = false;
}

void RewardsHolder::InitializeComponents() {
    if (isInitialized) return;
    if (!rewardSet) return Log::Error("Rewards Set isn't linked!");
    isInitialized = true;

    for (const auto& reward : rewardSet->Rewards()) {
        const auto viewType = reward ? RewardsUtils::GetViewTypeFor(typeid(*reward)) : std::nullopt;
        // Empty entries, rewards without a listed view class and views missing from this holder
        // are skipped, so a set may hold more than is displayed.
        if (RewardView* view = viewType ? GetView(*viewType) : nullptr) view->Init(reward, this);
    }
    if (CheckDisableState()) Object().SetActive(false);
    rewardSet->RewardRecieved.Add(this, &RewardsHolder::OnRewardRecieved);
}

RewardView* RewardsHolder::GetView(std::type_index viewType) const {
    for (const auto& view : rewardsView) {
        // typeid of the dereferenced view gives its actual class, so a view of a derived class
        // does not match.
        if (view && viewType == typeid(*view)) return view.get();
    }
    return nullptr;
}

void RewardsHolder::OnUpdate() {
    if (!isInitialized || !isPageActive || !isDirty) return;
    if (const Core::Reward* pointless = FindPointlessReward()) {
        Log::Info(boost::core::demangle(typeid(*pointless).name()));
        Object().SetActive(false);
    }
    isDirty = false;
}

void RewardsHolder::OnDestroy() {
    for (const auto& view : rewardsView) {
        if (view) view->Release();
    }
    if (rewardSet) rewardSet->RewardRecieved.RemoveAll(this);
}

const Core::Reward* RewardsHolder::FindPointlessReward() const {
    if (!isInitialized) return nullptr;
    for (const auto& reward : rewardSet->Rewards()) {
        // One such reward is enough to hide the whole offer, whatever the others report.
        if (reward && reward->CheckDisableState()) return reward.get();
    }
    return nullptr;
}

void RewardsHolder::OnRewardRecieved() {
    // The popup may close after this holder is gone, so the callback keeps a Ref and tests it
    // rather than capturing this.
    const auto onClosed = [self = Ref<RewardsHolder>(this)] {
        if (self) self->PlayReceivedEffects();
    };
    // When Display returns false, onClosed is not relied on and the effects play at once.
    if (showPopup && UIRewardsConfirmation::Display(rewardSet->GetPreviews(), onClosed)) return;
    PlayReceivedEffects();
}

void RewardsHolder::PlayReceivedEffects() {
    rewardReceived();
    for (const auto& view : rewardsView) {
        if (view) view->OnPurchased();
    }
}

}  // namespace Varnholt::Framework
