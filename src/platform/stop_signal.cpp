#include "platform/stop_signal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kStopPollInterval{20};

std::atomic<bool> isStopRequested = false;

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { isStopRequested = true; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool IsStopRequested() {
    return isStopRequested;
}

void RunUntilStopRequested(const std::function<void()>& body) {
    if (IsStopRequested()) return;
    const pid_t child = ::fork();
    if (child < 0) return body();
    if (child == 0) {
        // A group of its own, which one kill ends with what it forks; a terminal's Ctrl-C reaches the game alone.
        ::setpgid(0, 0);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        std::signal(SIGTTOU, SIG_IGN);  // a background group may still write to the terminal
        body();
        ::_exit(0);  // what the game's statics hold is the game's, not this copy's
    }
    ::setpgid(child, child);  // as well, since either may run first
    // The flag stays set once raised, so a look at it now and then misses no signal.
    for (int status = 0;; std::this_thread::sleep_for(kStopPollInterval)) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) return;
        if (!IsStopRequested()) continue;
        ::kill(-child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return;
    }
}

}  // namespace platform
