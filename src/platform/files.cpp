/*
 * Keeps files under one data folder and replaces each as a whole. PathOf turns a name into a full
 * path and refuses one that leaves the folder. The methods that change files then take one lock,
 * walk to the parent folder with OpenFolderOf and act relative to its descriptor, so a link on the
 * way cannot redirect them. Reading takes no lock, since a rename swaps in a finished file. The
 * free functions at the end take any path and do not check it against the data folder.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// The default code is read from errno at the call, so nothing that may change errno should come
// between the failed call and this one.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    const std::error_code reason(code, std::generic_category());
    throw FileError("cannot " + std::string(action) + " " + path + ": " + reason.message(), reason);
}

void CreateFolders(const fs::path& path) {
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error.value());
}

void WriteAll(const FileDescriptor& file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        // The system may take only part: if it takes 4 of 10 bytes, the next round offers the
        // other 6. An interrupted call is simply repeated.
        const ssize_t count = ::write(file.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail("write", path);
        if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

bool IsLink(const FileDescriptor& folder, const std::string& name) {
    struct stat status {};
    return ::fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

// Looks at the entry itself, so a link that leads nowhere still takes up its name.
bool IsTaken(const FileDescriptor& folder, const std::string& name) {
    struct stat status {};
    return ::fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// A link in the data folder may lead anywhere, and whoever planted it chose where: the game writes through none.
[[noreturn]] void FailAtLink(std::string_view action, const std::string& path, const fs::path& link) {
    const std::error_code reason(ELOOP, std::generic_category());
    throw FileError("cannot " + std::string(action) + " " + path + ": " + link.native() +
                        " is a link, and the game writes through none",
                    reason);
}

// The folder that holds PATH, reached from the data folder through none of the links in between, and made where it is
// missing. The data folder itself is canonical, so one that is reached through a link works as any other.
FileDescriptor OpenFolderOf(const std::string& folder, const fs::path& path, std::string_view action, bool create) {
    FileDescriptor current(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!current && errno == ENOENT && create) {  // removed while the game runs
        CreateFolders(folder);
        current = FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!current) Fail(action, path);
    fs::path reached = folder;
    // For a/b/c.txt the steps are a and b. A file directly in the data folder gives the single
    // step ".", which is skipped. The path must come from PathOf, which leaves no ".." inside it.
    for (const fs::path& step : path.parent_path().lexically_relative(folder)) {
        if (step == ".") continue;
        reached /= step;
        // An existing entry is fine at this point; the open below finds out whether it is a real
        // folder.
        if (create && ::mkdirat(current.Get(), step.c_str(), 0777) != 0 && errno != EEXIST) {
            Fail("create the folder", reached);
        }
        // Each step opens relative to the folder already held, so swapping an earlier one for a
        // link changes nothing. O_NOFOLLOW makes a link at this step fail.
        FileDescriptor next(::openat(current.Get(), step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next && IsLink(current, step)) FailAtLink(action, path, reached);
        if (!next) Fail(action, path);
        current = std::move(next);
    }
    return current;
}

// With the ending ".damaged", save gives save.damaged, then save.damaged.2, then save.damaged.3.
// Callers hold the lock while they look for a name.
std::string FreeAsideName(const FileDescriptor& folder, const std::string& name, std::string_view ending) {
    const std::string first = name + std::string(ending);
    std::string aside = first;
    for (int copy = 2; IsTaken(folder, aside); ++copy) aside = first + "." + std::to_string(copy);
    return aside;
}

}  // namespace

Files::Files(const std::string& path) {
    CreateFolders(path);
    if (::access(path.c_str(), R_OK | W_OK | X_OK) != 0) Fail("write to the folder", path);
    // The path can be made canonical only once the folder exists. PathOf compares against this
    // form, letter by letter.
    folder = fs::canonical(path);
}

// Works on the text alone, without touching the disk: "a/../b" becomes b, while "../x" is refused.
// An absolute name replaces the folder when joined, so it passes only if it lies inside; KeepAside
// relies on this when it hands Write a full path.
std::string Files::PathOf(std::string_view name) const {
    const fs::path path = (fs::path(folder) / name).lexically_normal();
    const fs::path inside = path.lexically_relative(folder);
    // System calls stop at a null character, so a name with one would reach a different file from
    // the one checked.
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

// The draft is always a new file of the game's own: a stale one, or a link planted at its name, goes first, and the
// open follows no link. The rename replaces the name's entry and follows nothing either.
void Files::Write(std::string_view name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    // The data folder's own absolute path gets through PathOf. For /data the parent is "/",
    // shorter than the folder, and the write is refused as one to a directory.
    if (path.parent_path().native().size() < folder.size()) Fail("write", path, EISDIR);
    const std::string file = path.filename();
    const std::string draft = file + ".tmp";
    // Writers of the same file use the same draft name, so they must take turns.
    const std::lock_guard lock(writing);
    const FileDescriptor parent = OpenFolderOf(folder, path, "write", true);
    // The rename would quietly put a plain file in place of a link; the caller gets an error
    // instead.
    if (IsLink(parent, file)) FailAtLink("write", path, path);
    try {
        FailIfAsked(WriteStep::Create, path);
        if (::unlinkat(parent.Get(), draft.c_str(), 0) != 0 && errno != ENOENT) Fail("write", path);
        const FileDescriptor written(
            ::openat(parent.Get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly));
        if (!written) Fail("write", path);
        FailIfAsked(WriteStep::Write, path);
        WriteAll(written, bytes, path);
        FailIfAsked(WriteStep::Sync, path);
        // The bytes must reach the disk before the rename, or a power cut could leave the new name
        // on an incomplete file.
        if (::fsync(written.Get()) != 0) Fail("write", path);
        FailIfAsked(WriteStep::Rename, path);
        if (::renameat(parent.Get(), draft.c_str(), parent.Get(), file.c_str()) != 0) Fail("replace", path);
    } catch (const FileError&) {
        ::unlinkat(parent.Get(), draft.c_str(), 0);
        // Until the rename the old file stands untouched, so a failed write costs only the draft.
        throw;
    }
    // Makes the rename survive a power cut. Some file systems refuse, and the file is whole either way.
    ::fsync(parent.Get());
}

// A link at the name goes itself, and what it leads to stays.
bool Files::Delete(std::string_view name) {
    const fs::path path = PathOf(name);
    const std::lock_guard lock(writing);
    FileDescriptor parent;
    try {
        parent = OpenFolderOf(folder, path, "delete", false);
    } catch (const FileError& failure) {
        // With its folder missing the file is missing too, and that is no failure.
        if (failure.Reason() == std::errc::no_such_file_or_directory) return false;
        throw;
    }
    if (::unlinkat(parent.Get(), path.filename().c_str(), 0) == 0) return true;
    if (errno != ENOENT) Fail("delete", path);
    return false;
}

std::string Files::SetAside(std::string_view name, std::string_view ending) {
    const fs::path path = PathOf(name);
    const std::lock_guard lock(writing);
    const FileDescriptor parent = OpenFolderOf(folder, path, "set aside", false);
    const std::string aside = FreeAsideName(parent, path.filename(), ending);
    // The rename stays within one folder, so the contents are not copied. A missing file throws
    // here, unlike in Delete.
    if (::renameat(parent.Get(), path.filename().c_str(), parent.Get(), aside.c_str()) != 0) Fail("set aside", path);
    return path.parent_path() / aside;
}

std::string Files::CopyAside(std::string_view name) {
    const std::string path = PathOf(name);
    const std::optional<std::string> bytes = ReadFile(path);
    // ReadFile reports a missing file as an empty optional, so the reason is given by hand.
    if (!bytes) Fail("copy", path, ENOENT);
    return KeepAside(path, *bytes);
}

std::string Files::KeepAside(std::string_view name, std::string_view bytes) {
    const fs::path path = PathOf(name);
    std::string aside;
    {
        // Write takes the same lock, so this block must end before the call below.
        const std::lock_guard lock(writing);
        aside =
            path.parent_path() / FreeAsideName(OpenFolderOf(folder, path, "keep", true), path.filename(), ".damaged");
    }
    Write(aside, bytes);
    return aside;
}

void Files::SetWriteFault(WriteFault fault) {
    // Waits for a write in progress, so that the fault does not change between its steps.
    const std::lock_guard lock(writing);
    writeFault = std::move(fault);
}

void Files::FailIfAsked(WriteStep step, const std::string& path) const {
    // Throws the same FileError as a full disk would, so Write cleans up as it does after a real
    // failure.
    if (writeFault && writeFault(step, path)) Fail("write", path, ENOSPC);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // ENOTDIR means that a plain file stands where the path needs a folder, so the file cannot
    // exist either.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail("read", path);
    std::string bytes;
    std::array<char, 16384> block;
    // A file of 40000 bytes comes as 16384, 16384 and 7232 when each read fills its block, and
    // then 0 ends the loop. An error is -1, which keeps the loop going so that an interrupted read
    // is tried again.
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
        // Subfolders are not searched, and an entry whose type cannot be read is left out. An
        // empty ending matches every name.
        if (entry.is_regular_file(error) && entry.path().native().ends_with(ending)) paths.push_back(entry.path());
    }
    // The system lists entries in no particular order, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool PathExists(const std::string& path) {
    // Follows links, so one that leads nowhere does not count, while a file that may not be read
    // does.
    return ::access(path.c_str(), F_OK) == 0;
}

std::string ProgramFolder() {
    // Linux links this entry to the running program, so the result does not depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace platform
