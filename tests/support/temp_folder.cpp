/*
 * Gives a test a folder of its own for as long as the object lives, and lists a folder's contents
 * as a map that tests can compare.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"

namespace test {

// mkdtemp writes the name it chose over the X's, so from then on `path` is the real folder.
TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "mirefell-XXXXXX") {
    if (mkdtemp(path.data()) == nullptr) throw platform::FileError("cannot create " + path);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing out of a destructor. It removes links
    // themselves, not what they point to.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    platform::Files(path).Write(name, bytes);
    return PathOf(name);
}

std::optional<std::string> TempFolder::Read(std::string_view name) const {
    return platform::ReadFile(PathOf(name));
}

void TempFolder::Link(std::string_view name, const std::string& target) const {
    std::filesystem::create_symlink(target, PathOf(name));
}

std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // Asked before is_directory, which follows links and would report a link to a folder as a
        // folder.
        if (entry.is_symlink()) {
            contents[name] = "link to " + std::filesystem::read_symlink(entry.path()).native();
        } else if (entry.is_directory()) {
            contents[name] = "folder";
        } else {
            contents[name] = platform::ReadFile(entry.path()).value_or("");
        }
    }
    return contents;
}

}  // namespace test
