// The payment module's callback types.
#pragma once

#include "engine/base/event.h"

namespace NetWork {
struct Commodity;
struct Response;
}  // namespace NetWork

struct CallbackDef {
    using OnCallBackParams0 = engine::Action;
    using OnCallBackParams1_Commodity = engine::Event<const NetWork::Commodity&>;
    using OnCallBackResp2 =
        std::function<std::unique_ptr<NetWork::Response>(const std::string& api, std::string_view text)>;
};
