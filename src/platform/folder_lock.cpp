#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {
namespace {

// A player who started the game from a launcher reads these in a box: what to do, then the folder.
constexpr std::string_view kUnwritable =
    "The game can't save its progress here. Choose a folder that can be written to, with --data-dir.";
constexpr std::string_view kInUse =
    "The game is already running on this data folder. Close its other window, then start it again.";

std::string Refusal(std::string_view sentence, const std::string& folder, std::error_code reason = {}) {
    return std::string(sentence) + " Folder: " + folder + (reason ? " (" + reason.message() + ")" : "");
}

std::string OpenFolder(const std::string& folder) {
    try {
        return Files(folder).Folder();
    } catch (const FileError& error) {
        throw FileError(Refusal(kUnwritable, folder, error.Reason()), error.Reason());
    }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder)
    : descriptor(::open(OpenFolder(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Any other failure means a file system without locks, which is no reason not to play.
    if (::flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(Refusal(kInUse, folder));
    }
}

}  // namespace platform
