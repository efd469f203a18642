// Owns a POSIX file descriptor and closes it.
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

// Has one owner at a time: it can be moved but not copied, and a moved-from object holds -1 and
// closes nothing.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        // The parameter leaves with the old descriptor and closes it on return.
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }

    int Get() const { return descriptor; }
    // Descriptor 0 is a valid one, so only negative values count as empty.
    explicit operator bool() const { return descriptor >= 0; }

private:
    int descriptor;
};

}  // namespace platform
