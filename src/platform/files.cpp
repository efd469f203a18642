#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/file_descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    const std::error_code reason(code, std::generic_category());
    throw FileError("cannot " + std::string(action) + " " + path + ": " + reason.message(), reason);
}

void CreateFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error.value());
}

void WriteAll(const FileDescriptor& file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", path);
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

// Makes a rename survive a power cut. Some file systems refuse, and the file is whole either way.
void SyncFolder(const fs::path& path) {
    const FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) ::fsync(folder.Get());
}

std::string FreeAsidePath(const std::string& path, std::string_view ending = ".damaged") {
    const std::string first = path + std::string(ending);
    std::string aside = first;
    for (int copy = 2; PathExists(aside); ++copy) aside = first + "." + std::to_string(copy);
    return aside;
}

}  // namespace

Files::Files(const std::string& path) {
    CreateFolders(path);
    if (::access(path.c_str(), R_OK | W_OK | X_OK) != 0) Fail("write to the folder", path);
    folder = fs::canonical(path);
}

std::string Files::PathOf(std::string_view name) const {
    const fs::path path = (fs::path(folder) / name).lexically_normal();
    const fs::path inside = path.lexically_relative(folder);
    if (name.find('\0') != std::string_view::npos || inside.empty() || *inside.begin() == "..") {
        throw FileError("\"" + std::string(name) + "\" is outside the data folder");
    }
    return path;
}

bool Files::Exists(std::string_view name) const {
    return PathExists(PathOf(name));
}

std::optional<std::string> Files::Read(std::string_view name) const {
    return ReadFile(PathOf(name));
}

void Files::Write(std::string_view name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    if (path.parent_path().native().size() < folder.size()) Fail("write", path, EISDIR);
    const std::string draft = path.native() + ".tmp";
    const std::lock_guard lock(writing);
    CreateFolders(path.parent_path());
    try {
        FailIfAsked(WriteStep::Create, path);
        const FileDescriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly));
        if (!file) Fail("write", path);
        FailIfAsked(WriteStep::Write, path);
        WriteAll(file, bytes, path);
        FailIfAsked(WriteStep::Sync, path);
        if (::fsync(file.Get()) != 0) Fail("write", path);
        FailIfAsked(WriteStep::Rename, path);
        if (::rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
    SyncFolder(path.parent_path());
}

bool Files::Delete(std::string_view name) {
    const std::string path = PathOf(name);
    const std::lock_guard lock(writing);
    if (::unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) Fail("delete", path);
    return false;
}

std::string Files::SetAside(std::string_view name, std::string_view ending) {
    const std::string path = PathOf(name);
    const std::lock_guard lock(writing);
    const std::string aside = FreeAsidePath(path, ending);
    if (::rename(path.c_str(), aside.c_str()) != 0) Fail("set aside", path);
    return aside;
}

std::string Files::CopyAside(std::string_view name) {
    const std::string path = PathOf(name);
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) Fail("copy", path, ENOENT);
    return KeepAside(path, *bytes);
}

std::string Files::KeepAside(std::string_view name, std::string_view bytes) {
    const std::string aside = FreeAsidePath(PathOf(name));
    Write(aside, bytes);
    return aside;
}

void Files::SetWriteFault(WriteFault fault) {
    const std::lock_guard lock(writing);
    writeFault = std::move(fault);
}

void Files::FailIfAsked(WriteStep step, const std::string& path) const {
    if (writeFault && writeFault(step, path)) Fail("write", path, ENOSPC);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail("read", path);
    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = ::read(file.Get(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error) Fail("read the folder", folder, error.value());
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_regular_file(error) && entry.path().native().ends_with(ending)) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool PathExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
