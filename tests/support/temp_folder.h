// A fresh folder that is removed with everything in it.
#pragma once

#include <map>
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
    // Plants a link at the name, to a path that may be anywhere.
    void Link(std::string_view name, const std::string& target) const;

private:
    std::string path;
};

// Everything below a folder by name: a file's bytes, "link to TARGET" or "folder". Follows no link.
std::map<std::string, std::string> Contents(const std::string& folder);

}  // namespace test
