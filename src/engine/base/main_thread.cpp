#include "engine/base/main_thread.h"

#include <thread>

namespace engine {
namespace {

// The program's statics are made before main() is called, on the thread that calls it.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

}  // namespace engine
