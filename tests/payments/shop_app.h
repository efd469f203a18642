// The whole game on its menu, with a pay centre whose replies the test writes.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "economy/currency/currency_controller.h"
#include "payments/buttons/iap_custom_holder.h"
#include "payments/purchases/iap_manager.h"
#include "scenes/kit/controls.h"
#include "support/puzzle.h"
#include "support/shopping.h"

namespace test {

class ShopApp {
public:
    explicit ShopApp(std::string_view overrides = "{}", engine::Action onLaunch = {})
        : app({.settings = SettingsWith(overrides), .onLaunch = std::move(onLaunch)}) {
        SaveAtLevel(app.data, 4);
        Answer();
        app.WaitForButton("Play");
        app.Wait(2);
    }

    // Shuts the game down, as by a power cut when asked, and launches it `secondsAway` later.
    void LaunchAgain(double secondsAway = 0, bool isKilled = false) {
        isKilled ? app.Kill() : app.Shutdown();
        app.Launch(secondsAway);
        Answer();
    }
    // The same, up to a settled menu.
    void Relaunch(double secondsAway = 0, bool isKilled = false) {
        LaunchAgain(secondsAway, isKilled);
        app.WaitForScene("Menu");
        app.Wait(3);
    }

    void AnswerLaunch(std::string_view order, std::string_view step, std::string_view url = "https://pay.test/page") {
        replies["/payments/"] = fmt::format(
            R"({{"status": 1, "data": {{"order_no": "{}", "step": "{}", "url": "{}", "monitor": {{"sub_string": ["/end"]}}}}}})",
            order, step, url);
    }
    // An order's state as the pay centre numbers them: 1 is pending, 2 failed, 3 paid.
    void AnswerQuery(std::string_view order, int state) {
        replies["/orders/query"] =
            fmt::format(R"({{"status": 1, "data": {{"order_no": "{}", "status": {}}}}})", order, state);
    }
    void AnswerPaid(std::string_view order) { AnswerQuery(order, 3); }
    // The addresses of the requests sent since the last launch, to those whose address holds `path`.
    std::vector<std::string> SentTo(std::string_view path) const {
        std::vector<std::string> urls;
        for (const platform::HttpRequest& request : app.Http().sent) {
            if (request.url.find(path) != std::string::npos) urls.push_back(request.url);
        }
        return urls;
    }
    static int Coins() { return Varnholt::CurrencyController::Get(Varnholt::CurrencyType::Coins); }

    std::map<std::string, std::string> replies;  // by a part of the address
    GameApp app;

private:
    void Answer() {
        app.Http().responder = [this](const platform::HttpRequest& request) {
            for (const auto& [path, body] : replies) {
                if (request.url.find(path) == std::string::npos) continue;
                return platform::HttpResponse{.status = 200, .body = body, .finalUrl = request.url};
            }
            return platform::HttpResponse{.status = 404};
        };
    }
    static std::string SettingsWith(std::string_view overrides) {
        auto settings = engine::Json::Parse(R"({"payment": {"payCenterUrl": "https://pay.test", "payCenterAppKey": "k",
                                                            "payCenterAppSecret": "0123456789abcdef"}})");
        settings.Merge(engine::Json::Parse(overrides));
        return settings.ToString();
    }
};

// A price and a button for one product, on a canvas of their own; the label reads "?" until it has a price.
inline engine::Ref<Varnholt::IAPCustomHolder> BuildHolder(Varnholt::ProductKeyType key) {
    using namespace Varnholt;
    const BuildScope scope;
    const auto parts = kit::TextButton(kit::RootCanvas("Offer", 650), "Offer", "?", kit::Sized(kit::kButtonSize));
    const auto holder = parts.Object().AddComponent<IAPCustomHolder>();
    holder->ProductKeyType = key;
    holder->priceText = parts.label;
    holder->purchaseButton = parts;
    return holder;
}

}  // namespace test
