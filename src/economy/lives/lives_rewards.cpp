/*
 * Hands each lives reward to LivesSystem when it is applied, and describes it for display as a
 * list of one preview. Icon and templates come from LivesSystem::Data, so that data must be
 * available before previews are requested.
 */
#include "economy/lives/lives_rewards.h"

#include <fmt/core.h>

#include "core/utils/time_utils.h"
#include "economy/lives/lives_data.h"
#include "economy/lives/lives_system.h"

namespace Varnholt::Framework {
namespace {

constexpr float kMinutesPerHour = 60;

// The three rewards share one icon and differ in text, template and type.
RewardPreviews OnePreview(std::string text, const RewardPreviewTemplate& elementTemplate, RewardType type) {
    const Sprite& icon = LivesSystem::Data().rewardPreviewSprite;
    return {std::make_shared<RewardPreview>(icon, std::move(text), 0, elementTemplate, type)};
}

}  // namespace

void LivesReward::ApplyReward() {
    LivesSystem::AddLife(livesAmount, true);
}

RewardPreviews LivesReward::GetRewardPreviews() const {
    return OnePreview(fmt::format("+{0}", livesAmount), LivesSystem::Data().rewardPreviewTemplate, RewardType::Power5);
}

void LivesMaxLivesReward::ApplyReward() {
    // The amount replaces the maximum and is not added to it, which is why the preview shows it
    // without a plus.
    LivesSystem::OverrideMaxLivesCount(maxLivesAmount, false);
}

RewardPreviews LivesMaxLivesReward::GetRewardPreviews() const {
    return OnePreview(std::to_string(maxLivesAmount), LivesSystem::Data().rewardMaxLivesPreviewTemplate,
                      RewardType::Coins);
}

void LivesInfiniteModeReward::ApplyReward() {
    // Converts minutes to the seconds that LivesSystem takes: 60 becomes 3600.
    LivesSystem::EnableInfiniteMode(TimeSpan::FromMinutes(durationInMinutes).TotalSeconds());
}

RewardPreviews LivesInfiniteModeReward::GetRewardPreviews() const {
    // The comparison is strict: exactly 60 minutes still uses the minute format, and 90 uses the
    // hour one.
    const char* format = durationInMinutes > kMinutesPerHour ? "{hh} hr" : "{mm} min";
    return OnePreview(TimeUtils::GetFormatedTime(durationInMinutes, format),
                      LivesSystem::Data().rewardInfiniteModePreviewTemplate, RewardType::Power4);
}

}  // namespace Varnholt::Framework
