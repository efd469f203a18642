// An application with the payment module and nothing else.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "scenes/payments/payment_module.h"
#include "support/test_app.h"

namespace test {

// The keys from which the tests' vectors were computed, with Python's hashlib and the openssl command.
inline std::string SettingsWithKnownKeys(const std::string& url) {
    return R"({"payment": {"payCenterUrl": ")" + url + R"(", "payCenterAppKey": "the-app-key",
        "payCenterAppSecret": "0123456789abcdef", "authKey": "the-auth-key", "messageEncryptKey": "0123456789abcdef"}})";
}

class PaymentModuleApp : public TestApp {
public:
    explicit PaymentModuleApp(std::string settings = "{}") : TestApp({.settings = std::move(settings)}) {
        BuildModule();
    }

    void BuildModule() {
        {
            const engine::BuildScope scope;
            Varnholt::BuildPaymentModule(engine::SceneObject::Create("Payments"));
        }
        Step();
    }
};

}  // namespace test
