#include "platform/desktop/analytics_file.h"

#include <fmt/chrono.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

void Append(const std::string& path, const std::string& entry, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size + entry.size() > maxBytes) {
        std::filesystem::rename(path, path + ".old", error);
        if (error) return;
    }
    std::ofstream(path, std::ios::app) << entry;
}

}  // namespace

AnalyticsJournal AnalyticsFile(std::string path, std::string service, std::size_t maxBytes) {
    return [path = std::move(path), service = std::move(service), maxBytes](const std::string& line) {
        Append(path, fmt::format("{:%FT%TZ} {} {}\n", fmt::gmtime(std::time(nullptr)), service, line), maxBytes);
    };
}

}  // namespace platform
