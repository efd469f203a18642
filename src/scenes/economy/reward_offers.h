// The pieces that offers are made of: a price button, and the pictures and labels of a holder's rewards.
#pragma once

#include "economy/counters/ui_currency_button.h"
#include "economy/rewards/rewards_holder.h"
#include "scenes/kit/layout.h"

namespace Varnholt {

Ref<UICurrencyButton> BuildCoinPriceButton(SceneObject& parent, std::string name, const kit::Place& place);

// For a card: a row with a picture above a label for each coin, power-up or lives reward of the holder's set, whose
// views join the holder. Returns the row, to which other kinds of reward can be added with BuildRewardCell.
SceneObject& BuildRewardViews(RewardsHolder& holder, SceneObject& parent, const kit::Place& place);

struct RewardCell {
    Ref<Image> picture;
    Ref<Label> label;
};
RewardCell BuildRewardCell(SceneObject& row, std::string_view art);

}  // namespace Varnholt
