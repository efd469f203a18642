// What the kernel says a process has used, read from /proc.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

// Bytes this process has handed to write() and its kin, to any file, pipe or socket.
std::uint64_t BytesWritten();

// A line of /proc/PID/status in kilobytes, such as "VmRSS" (resident now) or "VmHWM" (the peak of that).
std::uint64_t StatusKilobytes(pid_t process, const std::string& field);

// Files below the folder whose contents changed after that moment.
int FilesChangedSince(const std::filesystem::path& folder, std::filesystem::file_time_type moment);
