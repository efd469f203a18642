// Which class of view presents which class of reward.
#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "varnholt.h"

namespace Varnholt::Framework {

class RewardsMap {
public:
    static const std::map<std::type_index, std::type_index>& ViewMap();
};

class RewardsUtils {
public:
    // For exactly that class: a subclass of a listed class has no view.
    static std::optional<std::type_index> GetViewTypeFor(std::type_index rewardType);
};

// For tools: names a reward's view. The binding itself is RewardsMap.
struct RegisterRewardAttribute {
    std::type_index ViewType;
};

}  // namespace Varnholt::Framework
