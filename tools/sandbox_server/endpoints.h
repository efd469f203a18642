// What the sandbox answers, apart from HTTP: the two APIs and the payment pages.
#pragma once

#include <vector>

#include "sandbox_server/orders.h"
#include "sandbox_server/signing.h"

namespace sandbox {

struct Site {
    Keys keys;
    std::string url;
    OrderBook orders;
};

struct Call {
    Fields fields;         // of the query or the form
    std::string jsonBody;  // when the body is JSON
    bool hasClientHeaders = false;
};

struct Answer {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
    std::string location;  // of a redirect
};

// pay_center_api.cpp
Answer LaunchPayment(Site& site, const Call& call, const std::string& channel);
Answer QueryOrder(Site& site, const Call& call);

// game_server_api.cpp
Answer CreateCharge(Site& site, const Call& call);
Answer CommitCharge(Site& site, const Call& call);

// pages.cpp
inline constexpr const char* kPayPath = "/sandbox/pay";
inline constexpr const char* kSettlePath = "/sandbox/settle";
inline constexpr const char* kEndPath = "/sandbox/end";  // the marker by which the game knows a payment has ended

std::string PageUrl(const Site& site, const char* path, const Order& order);
Answer PayPage(Site& site, const Call& call);
Answer SettlePage(Site& site, const Call& call);
Answer EndPage(Site& site, const Call& call);
// The answer of the scenarios in which the server fails in the same way on both APIs.
std::optional<Answer> Breakdown(Scenario scenario);

}  // namespace sandbox
