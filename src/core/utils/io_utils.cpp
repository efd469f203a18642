/*
 * Makes a chain of folders, turning the caller's separator into "/" first; a folder that is
 * already there ends the work early.
 */
#include "core/utils/io_utils.h"

#include <algorithm>
#include <filesystem>

namespace Varnholt::Framework::Core::IOUtils {

void CreatePath(std::string path, char separator) {
    if (std::filesystem::is_directory(path)) return;
    std::ranges::replace(path, separator, '/');
    std::filesystem::create_directories(path);
}

}  // namespace Varnholt::Framework::Core::IOUtils
