// A data folder's files as values, to be spoiled, compared or put into another folder.
#pragma once

#include <filesystem>
#include <map>

#include "support/temp_folder.h"

namespace test {

// By their paths inside the folder.
using FolderContents = std::map<std::string, std::string>;

inline FolderContents ReadFolder(const TempFolder& folder) {
    FolderContents files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        const std::string name = entry.path().lexically_relative(folder.Path());
        if (entry.is_regular_file()) files[name] = folder.Read(name).value();
    }
    return files;
}

inline void FillFolder(const TempFolder& folder, const FolderContents& files) {
    for (const auto& [name, bytes] : files) folder.Write(name, bytes);
}

}  // namespace test
