// The table of the kinds of reward: each one's name in settings, and its view.
#include "economy/rewards/rewards_map.h"

#include "economy/currency/currency_reward.h"
#include "economy/currency/currency_reward_view.h"
#include "economy/lives/lives_reward_views.h"
#include "economy/lives/lives_rewards.h"
#include "economy/skins/skin_reward.h"
#include "engine/serial/json.h"
#include "game/powerups/pu_reward.h"
#include "game/powerups/pu_reward_view.h"
#include "services/monetization/no_ads_reward.h"

namespace Varnholt::Framework {
namespace {

// One row serves both uses: the name and read turn settings into a reward, and the two types pair
// its class with a view.
struct RewardKind {
    std::string_view name;
    std::type_index rewardType;
    std::type_index viewType;
    std::shared_ptr<Core::Reward> (*read)(const JsonReader& in);
};

// The constraints reject swapped or unrelated classes when compiling. RewardClass also needs a
// default constructor, because it is made empty and then filled from JSON.
template <std::derived_from<Core::Reward> RewardClass, std::derived_from<RewardView> ViewClass>
RewardKind Kind(std::string_view name) {
    // Captures nothing, so it converts to the plain function pointer in RewardKind.
    const auto read = [](const JsonReader& in) -> std::shared_ptr<Core::Reward> {
        const auto reward = std::make_shared<RewardClass>();
        in.Read(*reward);
        return reward;
    };
    return {name, typeid(RewardClass), typeid(ViewClass), read};
}

// Names and reward classes must each be unique, since both lookups keep the first match. A name is
// also the text found in settings, so changing one makes settings that use the old name fail to
// read.
const RewardKind kKinds[] = {
    Kind<LivesReward, LivesRewardView>("LivesReward"),
    Kind<LivesMaxLivesReward, LivesMaxLivesRewardView>("LivesMaxLivesReward"),
    Kind<PUReward, PURewardView>("PUReward"),
    Kind<NoAdsReward, NoAdsRewardView>("NoAdsReward"),
    Kind<CurrencyReward, CurrencyRewardView>("CurrencyReward"),
    Kind<SkinReward, SkinRewardView>("SkinReward"),
    Kind<LivesInfiniteModeReward, LivesInfiniteModeRewardView>("LivesInfiniteModeReward"),
};

}  // namespace

const std::map<std::type_index, std::type_index>& RewardsMap::ViewMap() {
    // Built from kKinds on the first call and kept for the whole run, so the returned reference
    // stays valid.
    static const auto viewMap = [] {
        std::map<std::type_index, std::type_index> map;
        for (const RewardKind& kind : kKinds) map.emplace(kind.rewardType, kind.viewType);
        return map;
    }();
    return viewMap;
}

std::optional<std::type_index> RewardsUtils::GetViewTypeFor(std::type_index rewardType) {
    const auto found = RewardsMap::ViewMap().find(rewardType);
    if (found == RewardsMap::ViewMap().end()) return std::nullopt;
    return found->second;
}

// For {"kind": "LivesReward", "livesAmount": 2} the name picks the first row, whose read makes a
// LivesReward and fills it from the same object, livesAmount included.
void Core::ReadJson(const JsonReader& in, std::shared_ptr<Core::Reward>& reward) {
    std::string name;
    in.ReadMember("kind", name);
    for (const RewardKind& kind : kKinds) {
        if (kind.name != name) continue;
        reward = kind.read(in);
        return;
    }
    // Reached when no row has the name; reward has not been assigned.
    in.Fail("\"" + name + "\" is not a kind of reward");
}

}  // namespace Varnholt::Framework
