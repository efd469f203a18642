// The sandbox payment server, in this process, for one test:
//
//     test::PaymentSandbox sandbox;
//     test::GameApp app({.settings = sandbox.Settings(R"({"payment": {"isPayCenter": false}})")});
//     sandbox.Expect(sandbox::Scenario::RiskControl);
#pragma once

#include "engine/serial/json_value.h"
#include "sandbox_server/server.h"

namespace test {

class PaymentSandbox final : public sandbox::Server {
public:
    using Server::Server;

    // The settings that point the game here, with others merged over them.
    std::string Settings(std::string_view overrides = "{}") const {
        engine::Json settings = engine::Json::Parse(GameSettings());
        settings.Merge(engine::Json::Parse(overrides));
        return settings.ToString();
    }
};

}  // namespace test
