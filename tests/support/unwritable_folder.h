// Makes a folder refuse every write, for real, so that root is stopped as well as anyone: either a small file system
// of its own, filled to the brim with data and with files and seen to refuse one more, or a read-only view of itself.
// The folder's files stay as they were for whatever reads them. It all goes with this object, and with it whatever was
// written meanwhile.
//
// Mounting wants a mount namespace of the test's own, so that nothing stays mounted however the test ends, and so
// that any user may run it: the first of these objects that a test makes outside one ends the test there, and the
// test runs again, alone, in a fresh process with a mount namespace of its own (for a user who is not root, inside a
// user namespace in which it is root), whose verdict becomes the test's. The programs that the test starts see its
// mounts. Where no such namespace is to be had, root mounts in place; anyone else skips the test and says why, or
// fails it where MIREFELL_DISK_TESTS=required.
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
