#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"

namespace test {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "mirefell-XXXXXX") {
    if (mkdtemp(path.data()) == nullptr) throw platform::FileError("cannot create " + path);
}

TempFolder::~TempFolder() {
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

}  // namespace test
