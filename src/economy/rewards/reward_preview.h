// What the claim popup shows for one reward.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/reward_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Varnholt::Framework {

// Only declared, because this header names the class just as a template argument.
class UIRewardPreviewBehavior;
using RewardPreviewTemplate = Template<UIRewardPreviewBehavior>;

// The lists hold shared pointers to const, so a preview can be in several lists at once without
// any of them changing it.
class IRewardPreview {
public:
    virtual ~IRewardPreview() = default;

    virtual RewardType Type() const = 0;  // which flight follows the claim
    virtual Sprite Icon() const = 0;
    virtual std::string Text() const = 0;
    // RewardsSet::GetPreviews joins the lists in the order of the rewards and does not sort by
    // this.
    virtual int SortingOrder() const = 0;  // lower comes first
    // Replaces the popup's standard element, unless it is empty.
    virtual RewardPreviewTemplate GetCustomUITemplate() const = 0;
};

using RewardPreviews = std::vector<std::shared_ptr<const IRewardPreview>>;

// A preview whose five values are set at construction and have no setters.
class RewardPreview : public IRewardPreview {
public:
    // Parameters share their names with fields: inside the parentheses of an initializer the name
    // means the parameter. Three of them are moved from, so a constructor body would have to read
    // the fields instead.
    RewardPreview(Sprite icon, std::string text, int sortingOrder, RewardPreviewTemplate customTemplate,
                  RewardType rewardType)
        : icon(std::move(icon)),
          text(std::move(text)),
          sortingOrder(sortingOrder),
          customTemplate(std::move(customTemplate)),
          type(rewardType) {}

    RewardType Type() const override { return type; }
    Sprite Icon() const override { return icon; }
    std::string Text() const override { return text; }
    int SortingOrder() const override { return sortingOrder; }
    RewardPreviewTemplate GetCustomUITemplate() const override { return customTemplate; }
    // Gives a reference, not a copy, so it is valid only as long as the preview.
    const RewardPreviewTemplate& CustomTemplate() const { return customTemplate; }

private:
    Sprite icon;
    std::string text;
    int sortingOrder;
    RewardPreviewTemplate customTemplate;
    RewardType type;
};

}  // namespace Varnholt::Framework
