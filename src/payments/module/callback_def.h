// The payment module's callback types.
#pragma once

#include <optional>

#include "engine/base/event.h"

namespace NetWork {
struct Commodity;
struct Response;
}  // namespace NetWork

struct CallbackDef {
    using OnCallBackParams0 = engine::Action;
    using OnCallBackParams1_Commodity = engine::Event<const NetWork::Commodity&>;
    // A grant, with what its order was quoted where its worth may change (the piggy bank's coins).
    using OnChargeSucceeded = engine::Event<const NetWork::Commodity&, std::optional<int>>;
    using OnCallBackResp2 =
        std::function<std::unique_ptr<NetWork::Response>(const std::string& api, std::string_view text)>;
};
