// The on-screen offer of a rewards set. It binds each reward to its view, hides itself when the offer has become
// pointless, and answers any grant of the set with the claim popup and the views' effects.
#pragma once

#include <typeindex>

#include "economy/rewards/reward_view.h"
#include "economy/rewards/rewards_set.h"
#include "engine/scene/component.h"
#include "presentation/ui/ui_page.h"

namespace Varnholt::Framework {

class RewardsHolder : public Component, public IUIPageElement, public IRewardHolder {
public:
    std::shared_ptr<RewardsSet> rewardSet;
    std::vector<std::shared_ptr<RewardView>> rewardsView;
    Event<> rewardReceived;  // once the popup has closed, or at once without one
    bool showPopup = true;

    Event<>& RewardReceived() { return rewardReceived; }

    void Init(UIPage& page) override;
    void OnPageStateChanged(bool state) override;
    bool IsDirty() const override { return isDirty; }
    void MarkAsDirty() override { isDirty = true; }

    // Each kind of holder calls this when it starts.
    void InitializeComponents();
    bool CheckDisableState() const { return FindPointlessReward() != nullptr; }
    // The first view of exactly that class, or null.
    RewardView* GetView(std::type_index viewType) const;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    bool isPageActive = false;
    bool isInitialized = false;
    bool isDirty = false;

private:
    const Core::Reward* FindPointlessReward() const;
    void OnRewardRecieved();
    void PlayReceivedEffects();
};

}  // namespace Varnholt::Framework
