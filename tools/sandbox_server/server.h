// A payment server for development and tests. It listens on this machine alone and moves no money.
#pragma once

#include <memory>
#include <vector>

#include "sandbox_server/orders.h"
#include "sandbox_server/signing.h"

namespace sandbox {

// Serves from its own threads for as long as it lives.
class Server {
public:
    // Port 0 takes a free one. Throws std::runtime_error when it can't listen.
    explicit Server(Keys keys = Keys::Random(), int port = 0);
    ~Server();

    std::string Url() const;
    // The game's settings for this server: {"payment": {...}}. They hold the keys.
    std::string GameSettings() const;

    // For the next payment that is opened, whatever its channel or card. Several are used in turn. A PendingThen…
    // order is found pending by its first `pendingQueries` queries or commits.
    void Expect(Scenario scenario, int pendingQueries = Expectation::kPendingQueries);
    void Expect(Expectation expectation);
    // What the links of the payment page do. False when there is no such order, or it has ended.
    bool Settle(std::string_view orderNumber, OrderState state);
    std::vector<Order> Orders() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace sandbox
