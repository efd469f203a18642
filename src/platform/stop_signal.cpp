#include "platform/stop_signal.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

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

}  // namespace platform
