// Files in the application's data folder. A write is whole or absent, whenever the process or the disk fails.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what, std::error_code reason = {}) : runtime_error(what), reason(reason) {}

    // The system's word for it, where it has one.
    std::error_code Reason() const { return reason; }

private:
    std::error_code reason;
};

// Names are relative to the folder ("save", "dailyrewards/x.json") or absolute paths inside it. A name that leads
// out of the folder, and any failure of the disk, throws FileError. A change follows no link below the folder, where a
// link may lead anywhere: one where a folder on the way, or the file that a write replaces, should be throws as well.
// Every call may be made from any thread.
class Files {
public:
    enum class WriteStep { Create, Write, Sync, Rename };
    using WriteFault = std::function<bool(WriteStep step, const std::string& path)>;

    // Creates the folder when it is missing; throws when it cannot be written to.
    explicit Files(const std::string& folder);

    // Absolute, without a closing slash.
    const std::string& Folder() const { return folder; }
    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    // Empty when there is no such file.
    std::optional<std::string> Read(std::string_view name) const;
    // Replaces the file in one step, creating the folders above it.
    void Write(std::string_view name, std::string_view bytes);
    // False when there was no such file. A link at the name goes itself.
    bool Delete(std::string_view name);
    // Renames an unreadable file to NAME.damaged (.damaged.2 and so on when that is taken) so that the next write
    // does not destroy it. Returns the new path. Another ending names another reason, in the same way.
    std::string SetAside(std::string_view name, std::string_view ending = ".damaged");
    // The same for a file that stays in use: a copy gets that name.
    std::string CopyAside(std::string_view name);
    // The same for a text that the file itself lacks: the text is written under that name, and the file is left as
    // it is.
    std::string KeepAside(std::string_view name, std::string_view bytes);

    // Asked before each step of a write; where it answers true the write fails as on a full disk.
    void SetWriteFault(WriteFault fault);

private:
    void FailIfAsked(WriteStep step, const std::string& path) const;

    std::string folder;
    std::mutex writing;
    WriteFault writeFault;
};

// Read-only access to any path, for assets and files named on the command line.
// Empty when there is no such file; throws FileError when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// The paths of a folder's files with that ending (".json"), in name order. Throws FileError without the folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending);
bool PathExists(const std::string& path);
// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace platform
