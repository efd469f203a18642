// One day of the daily ladder as the panel shows it, and the icons of its prizes.
#pragma once

#include "economy/daily/reward_sets.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

class LuckyLadderRewardIcon final : public Component {
public:
    Ref<Image> itemIcons;
    Ref<Label> itemQtyTexts;
    std::string durationFormat = "{mm}min";  // for minutes of unlimited lives

    void SetData(const Sprite& icon, int quantity);
    void SetData(const RewardItem& item);
};

class RewardUIController final : public Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

    Event<DailyRewardState> OnRefreshed;  // for a look that goes beyond the lock and the check mark

    bool showRewardName = false;
    Ref<Label> TextDay;
    Ref<Image> CheckMarkImage;
    std::vector<Ref<LuckyLadderRewardIcon>> LuckyLadderRewardIconList;
    Ref<SceneObject> Lock;  // the child of that name
    int Day = 0;            // from 1
    Framework::Reward Reward;
    DailyRewardState State = DailyRewardState::UNCLAIMED_AVAILABLE;

    void Initialize();
    // Items for which there is no slot are left out, with an error.
    void SetImages(const std::vector<RewardItem>& rewardItems);
    void Refresh();
};

}  // namespace Varnholt::Framework
