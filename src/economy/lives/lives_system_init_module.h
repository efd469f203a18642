// Starts the lives system. It comes after the save module and the tween runner.
#pragma once

#include <optional>

#include "core/modules/init_module.h"
#include "economy/lives/lives_data.h"

namespace Varnholt::Framework {

struct LivesSystemInitModule final : InitModule {
    static constexpr RegisterModuleAttribute Registration{"Lives System"};

    std::optional<LivesData> livesData;

    std::string_view ModuleName() const override { return Registration.Path; }
    void CreateComponent() override;
};
BOOST_DESCRIBE_STRUCT(LivesSystemInitModule, (), (livesData))

}  // namespace Varnholt::Framework
