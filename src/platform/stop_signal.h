// Turns SIGINT, SIGTERM and SIGHUP into a request to close, so that the game can save first.
#pragma once

#include <functional>

namespace platform {

// A signal also interrupts a blocking read. A closed pipe or socket becomes an error instead of the process's end.
void CatchStopSignals();
bool IsStopRequested();

// Runs `body` in a process of its own, for a call that blocks in a loop that hears no signal (a message box), and
// returns once it has ended, or once a stop is requested, which ends it and every process it started; at once where
// one has been requested already. The new process has only the calling thread, so `body` must need no lock that
// another thread may hold.
void RunUntilStopRequested(const std::function<void()>& body);

}  // namespace platform
