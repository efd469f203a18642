/*
 * Reads counters of a process from /proc and counts recently changed files in a folder. Both /proc
 * functions go through one parser of "name: number" lines, which throws if the field is not found.
 */
#include "process_usage.h"

#include <fstream>
#include <limits>
#include <stdexcept>

namespace {

std::uint64_t FieldOf(const std::string& file, const std::string& field) {
    std::ifstream in(file);
    for (std::string name; in >> name;) {
        std::uint64_t value = 0;
        // The name is read up to white space, so it still has its colon: "VmRSS:" matches the
        // field "VmRSS".
        if (name == field + ":" && in >> value) return value;
        // Drops the rest of the line, such as a unit, so that the next read starts at a name.
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw std::runtime_error(file + " has no " + field);
}

}  // namespace

std::uint64_t BytesWritten() {
    return FieldOf("/proc/self/io", "wchar");
}

std::uint64_t StatusKilobytes(pid_t process, const std::string& field) {
    return FieldOf("/proc/" + std::to_string(process) + "/status", field);
}

int FilesChangedSince(const std::filesystem::path& folder, std::filesystem::file_time_type moment) {
    int changed = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.last_write_time() > moment) ++changed;
    }
    return changed;
}
