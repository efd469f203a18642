// Makes a folder refuse every write, for real, so that root is stopped as well as anyone: either a small file system
// of its own, filled to the brim, or a read-only view of itself. The folder's files stay as they were for whatever
// reads them. It all goes with this object, and with it whatever was written meanwhile. Needs the right to mount,
// which tests running as root have.
#pragma once

#include <string>

namespace test {

class UnwritableFolder {
public:
    enum class Kind { Full, ReadOnly };

    UnwritableFolder(std::string folder, Kind kind);
    UnwritableFolder(const UnwritableFolder&) = delete;
    ~UnwritableFolder();

    // Writes succeed again: room is made, or the view becomes writable.
    void Free();

private:
    std::string folder;
    Kind kind;
};

}  // namespace test
