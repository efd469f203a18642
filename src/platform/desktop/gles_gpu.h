// The OpenGL ES 3 back end, for a window or with no display at all.
#pragma once

#include <memory>

#include "platform/gpu.h"

namespace platform {

// Asks SDL for the context and buffers that the back end needs. Call it before making the window.
void RequestGlesContext();

// Paints into a framebuffer of its own, where a frame may repaint only what changed, and copies each frame to the
// default framebuffer of the current context, which must outlive it.
std::unique_ptr<Gpu> MakeGlesGpu();

// Draws into a buffer with a context of its own. Throws `std::runtime_error` when there is no driver.
std::unique_ptr<Gpu> MakeOffscreenGpu();

}  // namespace platform
