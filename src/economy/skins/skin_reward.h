// The reward that unlocks a skin, and its picture on an offer. Without a SkinController both do nothing.
#pragma once

#include <string>

#include "economy/rewards/reward.h"
#include "economy/rewards/reward_view.h"

namespace engine {
class Image;
}

namespace Varnholt::Framework {

class SkinReward final : public Core::Reward {
public:
    static constexpr int PREVIEW_SORTING_ORDER = 0;

    std::string skinID;
    bool autoSelect = true;

    SkinReward() = default;
    SkinReward(std::string skinID, bool autoSelect) : skinID(std::move(skinID)), autoSelect(autoSelect) {}

    const std::string& SkinID() const { return skinID; }

    void ApplyReward() override;
    RewardPreviews GetRewardPreviews() const override;
    // True for a skin that the player owns.
    bool CheckDisableState() const override;
};
BOOST_DESCRIBE_STRUCT(SkinReward, (), (skinID, autoSelect))

class SkinRewardView final : public RewardView {
public:
    Ref<Image> previewImage;

    SkinRewardView() = default;
    explicit SkinRewardView(Ref<Image> previewImage) : previewImage(previewImage) {}

    void OnInitialized() override;
};

}  // namespace Varnholt::Framework
