// Presents one reward of an offer. A view is no component: it lives in its holder's list and refers to widgets.
#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "varnholt.h"

namespace Varnholt::Framework::Core {
class Reward;
}

namespace Varnholt::Framework {

class IRewardHolder {
public:
    virtual ~IRewardHolder() = default;

    virtual bool IsDirty() const = 0;
    // Asks the holder to test again whether its offer still makes sense.
    virtual void MarkAsDirty() = 0;
};

class RewardView : public Tracked {
public:
    // Fills the widgets from the reward.
    virtual void OnInitialized() = 0;
    // The effect after a grant.
    virtual void OnPurchased() {}
    // Undoes what OnInitialized subscribed to.
    virtual void Release() {}
    // Derives the view's own settings from a reward, which may be null.
    virtual void Fill(const Core::Reward* /*source*/) {}

    void Init(std::shared_ptr<Core::Reward> newReward, IRewardHolder* newHolder) {
        reward = std::move(newReward);
        holder = newHolder;
        OnInitialized();
    }

    const std::shared_ptr<Core::Reward>& Reward() const { return reward; }

    void MarkAsDirty() {
        if (holder) holder->MarkAsDirty();
    }

protected:
    // Null when there is no reward, or it is of another kind.
    template <class T>
    const T* RewardAs() const {
        return dynamic_cast<const T*>(reward.get());
    }

    std::shared_ptr<Core::Reward> reward;
    IRewardHolder* holder = nullptr;  // owns this view
};

}  // namespace Varnholt::Framework
