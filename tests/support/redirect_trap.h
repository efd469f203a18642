// A loopback server that answers every request with a redirect, for checking where a client lets itself be led.
// The addresses it sends a client to are this same server under names that the game's check of secure addresses
// refuses, so a hop that is taken anyway shows in Followed().
#pragma once

#include "support/loopback_server.h"

namespace test {

class RedirectTrap {
public:
    struct Target {
        const char* name;
        std::string url;
    };

    // What the last hop answers, were it reached: a reply that would pass for the server's.
    explicit RedirectTrap(std::string capturedReply = "captured");

    // "http://127.0.0.1:PORT" and the path.
    std::string Url(std::string_view path = "") const { return server.Url(path); }
    // Plain HTTP to an address that is not this machine's loopback (0.0.0.0, and the IPv4 loopback mapped into IPv6),
    // and a chain whose first hop is sound and whose second is such an address.
    std::vector<Target> UnsafeTargets() const;
    // A hop that the check accepts: this server's own "/capture".
    Target SafeTarget() const { return {"the same server", Url("/capture")}; }
    // Both kinds, for a client that follows no redirect at all.
    std::vector<Target> EveryTarget() const;
    // Where every request but those to "/hop" and "/capture" is sent on to, with a 307.
    void SendTo(std::string target);
    // The requests that reached "/hop" or "/capture".
    std::vector<ServedRequest> Followed() const;
    // Those that reached "/capture".
    std::vector<ServedRequest> Captured() const;

private:
    struct State;
    std::shared_ptr<State> state;
    LoopbackServer server;
    std::string port;
};

}  // namespace test
