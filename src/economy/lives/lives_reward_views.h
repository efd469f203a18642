// The labels of the three lives rewards on an offer. In the formats, {0} stands for the number.
#pragma once

#include <string>

#include "economy/rewards/reward_view.h"

namespace engine {
class Label;
}

namespace Varnholt::Framework {

class LivesRewardView final : public RewardView {
public:
    Ref<Label> amountText;

    void OnInitialized() override;
};

class LivesMaxLivesRewardView final : public RewardView {
public:
    Ref<Label> maxLivesText;
    std::string textFormat = "{0}";

    void OnInitialized() override;
};

class LivesInfiniteModeRewardView final : public RewardView {
public:
    Ref<Label> durationText;
    std::string durationFormat = "{hh}hrs";  // as for TimeUtils::GetFormatedTime

    void OnInitialized() override;
};

}  // namespace Varnholt::Framework
