// An icon and an amount for power-ups that are on offer, or asked for as a price.
#pragma once

#include <string>
#include <vector>

#include "economy/rewards/reward_view.h"
#include "engine/scene/component.h"
#include "game/powerups/pu_type.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class PURewardView final : public RewardView {
public:
    struct PUData {
        PUType powerUpType = PUType::FreezeTimer;
        Ref<Image> iconImage;  // either widget may be left out
        Ref<Label> amountText;
        std::string textFormating = "x{0}";  // empty for the bare number
    };

    std::vector<PUData> powerUpViews;

    PURewardView() = default;
    explicit PURewardView(std::vector<PUData> powerUpViews) : powerUpViews(std::move(powerUpViews)) {}

    void OnInitialized() override;
    void Fill(const Core::Reward* source) override;

    // The first of that type, or null.
    const PUData* GetView(PUType type) const;
};

class PURewardUIBehavior final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> amountText;
    std::string amountFormat = "x{0}";

    void Initialise(const PUPrice& price);
};

}  // namespace Varnholt
