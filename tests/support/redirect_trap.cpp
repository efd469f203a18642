/*
 * Answers "/capture" with a fixed reply and everything else with a redirect, and reads from the
 * server's record of requests how far a client went. The test and the server's threads share
 * State, so its mutex guards the answers and any change of target.
 */
#include "support/redirect_trap.h"

#include <mutex>

namespace test {

struct RedirectTrap::State {
    std::mutex mutex;
    std::string target;
    std::string hopTarget;
    std::string capturedReply;

    ServedReply Answer(const ServedRequest& request) {
        const std::scoped_lock lock(mutex);
        if (request.path == "/capture") return {200, capturedReply};
        // "/hop" gives a 302 to its own fixed target, any other path a 307 to the target that
        // SendTo can change. With a 307 a client repeats its method and body, so a POST arrives as
        // a POST.
        return {request.path == "/hop" ? 302 : 307, "", {{"Location", request.path == "/hop" ? hopTarget : target}}};
    }
};

// The handler holds its own reference to the state, which must therefore exist before the server.
// The addresses are filled in afterwards, since the port is known only once the server is there.
RedirectTrap::RedirectTrap(std::string capturedReply)
    : state(std::make_shared<State>()),
      server([state = state](const ServedRequest& request) { return state->Answer(request); }) {
    port = Url().substr(Url().rfind(':') + 1);
    state->capturedReply = std::move(capturedReply);
    state->hopTarget = "http://[::ffff:127.0.0.1]:" + port + "/capture";
    state->target = Url("/capture");
}

std::vector<RedirectTrap::Target> RedirectTrap::UnsafeTargets() const {
    return {
        {"plain HTTP to 0.0.0.0", "http://0.0.0.0:" + port + "/capture"},
        {"plain HTTP to the mapped IPv4 loopback", "http://[::ffff:127.0.0.1]:" + port + "/capture"},
        {"a sound hop, then an unsafe one", Url("/hop")},
    };
}

std::vector<RedirectTrap::Target> RedirectTrap::EveryTarget() const {
    std::vector<Target> targets = UnsafeTargets();
    targets.push_back(SafeTarget());
    return targets;
}

void RedirectTrap::SendTo(std::string target) {
    const std::scoped_lock lock(state->mutex);
    state->target = std::move(target);
}

std::vector<ServedRequest> RedirectTrap::Followed() const {
    std::vector<ServedRequest> followed;
    for (const ServedRequest& request : server.Requests()) {
        // Requests to other paths are where a client began, not a redirect it followed.
        if (request.path == "/hop" || request.path == "/capture") followed.push_back(request);
    }
    return followed;
}

std::vector<ServedRequest> RedirectTrap::Captured() const {
    std::vector<ServedRequest> captured = Followed();
    std::erase_if(captured, [](const ServedRequest& request) { return request.path != "/capture"; });
    return captured;
}

}  // namespace test
