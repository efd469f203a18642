// The options of the game and of the playtest tool, and how either program reports that it cannot run.
#pragma once

#include <span>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/base/math.h"
#include "engine/serial/date_time.h"

namespace app {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    std::string dataFolder;
    std::vector<std::string> configFiles;  // merged in this order
    std::string levelsFolder;
    engine::Vec2Int size{540, 960};
    std::optional<std::uint64_t> seed;
    std::optional<engine::DateTime> now;  // UTC

    // Reads the config files. Throws when one of them or the levels folder is missing.
    engine::ApplicationOptions ToApplicationOptions() const;
};

struct Program {
    std::string_view name;
    bool isSimulated = false;  // then it needs --data-dir and also takes --seed and --now
    // Also tells the reason for exit code 1 where standard error may not be seen.
    void (*showFailure)(const std::string& reason) = nullptr;

    // "--name value" or "--name=value". Throws UsageError.
    CommandLine Parse(std::span<const std::string_view> arguments) const;
    std::string Usage() const;

    // The body of main(). Exit code 2 is a wrong command line, 1 any other failure, with the reason on standard error,
    // and for 1 also through showFailure where there is one.
    int Run(int argc, char** argv, void (*body)(const CommandLine&)) const;
};

}  // namespace app
