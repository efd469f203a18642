// A resizable SDL window with a current OpenGL ES 3 context, and the desktop's clipboard.
#pragma once

#include <memory>

#include "platform/window.h"

namespace platform {

// Throws std::runtime_error when there is no display or no driver.
std::unique_ptr<Window> MakeSdlWindow(const std::string& title, glm::ivec2 size);
// Works while the window exists.
std::unique_ptr<Clipboard> MakeSdlClipboard();

}  // namespace platform
