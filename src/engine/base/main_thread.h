// The thread that the game runs on.
#pragma once

namespace engine {

// Whether the caller runs on the main thread: the one that started the program.
bool IsMainThread();

}  // namespace engine
