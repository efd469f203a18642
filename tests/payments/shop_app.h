// The whole game on its menu, with a pay centre whose replies the test writes.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "economy/currency/currency_controller.h"
#include "payments/purchases/iap_manager.h"
#include "support/puzzle.h"
#include "support/shopping.h"

namespace test {

class ShopApp {
public:
    explicit ShopApp(std::string_view overrides = "{}", engine::Action onLaunch = {})
        : app({.settings = SettingsWith(overrides), .onLaunch = std::move(onLaunch)}) {
        SaveAtLevel(app.data, 4);
        app.Http().responder = [this](const platform::HttpRequest& request) {
            for (const auto& [path, body] : replies) {
                if (request.url.find(path) == std::string::npos) continue;
                return platform::HttpResponse{.status = 200, .body = body, .finalUrl = request.url};
            }
            return platform::HttpResponse{.status = 404};
        };
        app.WaitForButton("Play");
        app.Wait(2);
    }

    void AnswerLaunch(std::string_view order, std::string_view step, std::string_view url = "https://pay.test/page") {
        replies["/payments/"] = fmt::format(
            R"({{"status": 1, "data": {{"order_no": "{}", "step": "{}", "url": "{}", "monitor": {{"sub_string": ["/end"]}}}}}})",
            order, step, url);
    }
    void AnswerPaid(std::string_view order) {
        replies["/orders/query"] = fmt::format(R"({{"status": 1, "data": {{"order_no": "{}", "status": 3}}}})", order);
    }
    static int Coins() { return Varnholt::CurrencyController::Get(Varnholt::CurrencyType::Coins); }

    std::map<std::string, std::string> replies;  // by a part of the address
    GameApp app;

private:
    static std::string SettingsWith(std::string_view overrides) {
        auto settings = engine::Json::Parse(R"({"payment": {"payCenterUrl": "https://pay.test", "payCenterAppKey": "k",
                                                            "payCenterAppSecret": "0123456789abcdef"}})");
        settings.Merge(engine::Json::Parse(overrides));
        return settings.ToString();
    }
};

}  // namespace test
