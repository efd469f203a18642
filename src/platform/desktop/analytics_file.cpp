#include "platform/desktop/analytics_file.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_descriptor.h"

namespace platform {
namespace {

// A link planted at the file's name would take the events wherever it leads, so none is followed: the events are lost
// then, as on a disk that refuses them. The rename moves the entry at the name, a link too, and follows nothing.
FileDescriptor OpenToAppend(const std::string& path) {
    return FileDescriptor(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
}

void Append(const std::string& path, const std::string& entry, std::size_t maxBytes) {
    FileDescriptor file = OpenToAppend(path);
    if (!file) return;
    struct stat status {};
    if (::fstat(file.Get(), &status) == 0 && static_cast<std::size_t>(status.st_size) + entry.size() > maxBytes) {
        if (std::rename(path.c_str(), (path + ".old").c_str()) != 0) return;
        file = OpenToAppend(path);
        if (!file) return;
    }
    std::string_view rest = entry;
    while (!rest.empty()) {
        const ssize_t count = ::write(file.Get(), rest.data(), rest.size());
        if (count < 0 && errno != EINTR) return;
        if (count > 0) rest.remove_prefix(static_cast<std::size_t>(count));
    }
}

}  // namespace

AnalyticsJournal AnalyticsFile(std::string path, std::string service, std::size_t maxBytes) {
    return [path = std::move(path), service = std::move(service), maxBytes](const std::string& line) {
        Append(path, fmt::format("{:%FT%TZ} {} {}\n", fmt::gmtime(std::time(nullptr)), service, line), maxBytes);
    };
}

}  // namespace platform
