/*
 * Writes a reward's number into its label once the view is initialized. A reward of another type
 * or an unassigned label leaves the view as it was.
 */
#include "economy/lives/lives_reward_views.h"

#include <fmt/core.h>

#include "core/utils/time_utils.h"
#include "economy/lives/lives_rewards.h"
#include "engine/ui/label.h"

namespace Varnholt::Framework {

void LivesRewardView::OnInitialized() {
    const auto* lives = RewardAs<LivesReward>();
    if (lives && amountText) amountText->SetText(fmt::format("x{0}", lives->livesAmount));
}

void LivesMaxLivesRewardView::OnInitialized() {
    const auto* maximum = RewardAs<LivesMaxLivesReward>();
    // The format is known only at run time, hence fmt::runtime; a malformed one throws. With "Max
    // {0}", a maximum of 8 reads "Max 8".
    if (maximum && maxLivesText) maxLivesText->SetText(fmt::format(fmt::runtime(textFormat), maximum->maxLivesAmount));
}

void LivesInfiniteModeRewardView::OnInitialized() {
    const auto* infinite = RewardAs<LivesInfiniteModeReward>();
    if (!infinite || !durationText) return;
    durationText->SetText(TimeUtils::GetFormatedTime(infinite->durationInMinutes, durationFormat));
}

}  // namespace Varnholt::Framework
