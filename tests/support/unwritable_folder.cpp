#include "support/unwritable_folder.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiller = ".filler";

[[noreturn]] void Fail(std::string_view what, const std::string& folder) {
    throw std::runtime_error(std::string(what) + " " + folder + ": " + std::strerror(errno));
}

void Mount(const char* source, const std::string& folder, const char* type, unsigned long flags,
           const char* options = nullptr) {
    if (::mount(source, folder.c_str(), type, flags, options) != 0) Fail("can't mount on", folder);
}

// A file system of a megabyte, with the folder's files on it.
void MountSmall(const std::string& folder) {
    const fs::path aside = folder + ".aside";
    fs::copy(folder, aside, fs::copy_options::recursive);
    try {
        Mount("tmpfs", folder, "tmpfs", 0, "size=1m");
    } catch (...) {
        fs::remove_all(aside);
        throw;
    }
    fs::copy(aside, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(aside);
}

// Writes until the file system refuses, so that not one more block is free.
void Fill(const std::string& folder) {
    const std::string path = folder + "/" + kFiller;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0) Fail("can't fill", folder);
    const std::vector<char> block(4096, 'x');
    for (size_t size = block.size(); size > 0;) {
        if (::write(file, block.data(), size) < 0) size /= 2;
    }
    ::close(file);
}

void SetReadOnly(const std::string& folder, bool isReadOnly) {
    Mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | (isReadOnly ? MS_RDONLY : 0));
}

}  // namespace

UnwritableFolder::UnwritableFolder(std::string folderPath, Kind folderKind)
    : folder(std::move(folderPath)), kind(folderKind) {
    if (kind == Kind::Full) {
        MountSmall(folder);
    } else {
        Mount(folder.c_str(), folder, nullptr, MS_BIND);
    }
    try {
        kind == Kind::Full ? Fill(folder) : SetReadOnly(folder, true);
    } catch (...) {
        ::umount2(folder.c_str(), MNT_DETACH);
        throw;
    }
}

UnwritableFolder::~UnwritableFolder() {
    ::umount2(folder.c_str(), MNT_DETACH);
}

void UnwritableFolder::Free() {
    if (kind == Kind::Full) {
        fs::remove(folder + "/" + kFiller);
    } else {
        SetReadOnly(folder, false);
    }
}

}  // namespace test
