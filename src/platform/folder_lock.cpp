#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {

FolderLock::FolderLock(const std::string& folder)
    : descriptor(::open(Files(folder).Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError("the game is already running on the data folder " + folder);
    }
}

}  // namespace platform
