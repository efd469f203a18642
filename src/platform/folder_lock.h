// Keeps a second instance off a data folder, where each would overwrite the other's saves.
#pragma once

#include <string>

#include "platform/file_descriptor.h"

namespace platform {

// The system lets go of the lock however the process ends, so a crash leaves nothing to clear away.
class FolderLock {
public:
    // Creates the folder. Throws FileError when it cannot be written to or another holds it, saying so to a player.
    explicit FolderLock(const std::string& folder);

private:
    FileDescriptor descriptor;
};

}  // namespace platform
