// Turns SIGINT, SIGTERM and SIGHUP into a request to close, so that the game can save first.
#pragma once

namespace platform {

// A signal also interrupts a blocking read. A closed pipe or socket becomes an error instead of the process's end.
void CatchStopSignals();
bool IsStopRequested();

}  // namespace platform
