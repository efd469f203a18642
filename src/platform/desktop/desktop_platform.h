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

// The application's folder under $XDG_DATA_HOME, or under ~/.local/share.
std::string DefaultDataFolder(const std::string& applicationName);

}  // namespace platform
