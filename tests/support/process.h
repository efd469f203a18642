// One of the project's programs as a child process, spoken to through its standard streams.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

#include "platform/file_descriptor.h"
#include "support/temp_folder.h"

namespace test {

class Process {
public:
    // `program` is a name in build/bin. The environment is this one, changed as by env(1): "NAME=value", "-uNAME",
    // without a display unless it names one, so that no window or message box of a test's waits on the desktop.
    Process(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> environment = {});
    Process(const Process&) = delete;
    // Kills it if it still runs.
    ~Process();

    void WriteLine(std::string_view line) const;
    // Nothing once its output has ended.
    std::optional<std::string> ReadLine();
    std::string StandardError() const;

    pid_t Id() const { return id; }
    void Signal(int signal) const;
    // The exit code, or 128 and the signal that ended it.
    int Wait();
    // Ends its input, then waits.
    int Finish();
    // Ends its input, then waits that long at most: whether it has ended, with its exit code for Wait.
    bool EndsWithin(std::chrono::seconds bound);

private:
    TempFolder scratch;
    platform::FileDescriptor channel;  // its standard input and output
    pid_t id = 0;
    std::optional<int> exitCode;
    std::string unread;
};

}  // namespace test
