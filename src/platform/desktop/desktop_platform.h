// The platform of a Linux desktop.
#pragma once

#include "platform/platform.h"

namespace platform {

struct DesktopOptions {
    std::string title;
    std::string dataFolder;
    glm::ivec2 size{};
};

// Throws std::runtime_error when there is no display or the data folder cannot be written to.
Platform MakeDesktopPlatform(const DesktopOptions& options);

// Shows why the game has to stop in a message box of the desktop's, for a player who started it from a launcher and
// sees no standard error, and returns once the box is dismissed, or closed by a stop signal (CatchStopSignals). Without
// a display (neither DISPLAY nor WAYLAND_DISPLAY is set) it does nothing, and waits for nothing. Call it once the game
// has let go of its other threads.
void ShowFailure(const std::string& title, const std::string& reason);

// The application's folder under $XDG_DATA_HOME, or under ~/.local/share.
std::string DefaultDataFolder(const std::string& applicationName);

}  // namespace platform
