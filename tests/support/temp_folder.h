// A fresh folder that is removed with everything in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view name) const { return path + "/" + std::string(name); }

    // Returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    std::optional<std::string> Read(std::string_view name) const;

private:
    std::string path;
};

}  // namespace test
