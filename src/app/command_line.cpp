/*
 * Turns the arguments of main() into a CommandLine and runs the program's body with it. Run looks
 * for --help first, then calls Parse, which finds each option in kOptions and lets the setter
 * stored there check and keep the value. Usage prints from the same table, so a new option needs
 * one row and a setter. Failures travel as exceptions up to Run, which turns them into exit codes;
 * ToApplicationOptions touches the files only when the body calls it.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <random>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/stop_signal.h"

namespace app {
namespace {

constexpr int kLongestSide = 8192;

// Accepts a number only when it fills the whole text: from_chars stops at the first character it
// cannot use, so "12x" leaves end short of the text's end and gives nullopt. Empty text and a
// value out of T's range give nullopt too.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <std::string CommandLine::*path>
bool SetPath(CommandLine& line, std::string_view value) {
    line.*path = value;
    return !value.empty();
}

bool AddConfigFile(CommandLine& line, std::string_view value) {
    line.configFiles.emplace_back(value);
    return !value.empty();
}

bool SetSize(CommandLine& line, std::string_view value) {
    const std::size_t cross = value.find('x');
    if (cross == std::string_view::npos) return false;
    // A half that is no number becomes 0, which the check below rejects along with negative sides.
    // "540x960" gives 540 and 960, while "540x960x2" has "960x2" as its second half and fails.
    line.size = {ParseNumber<int>(value.substr(0, cross)).value_or(0),
                 ParseNumber<int>(value.substr(cross + 1)).value_or(0)};
    return std::min(line.size.x, line.size.y) > 0 && std::max(line.size.x, line.size.y) <= kLongestSide;
}

bool SetSeed(CommandLine& line, std::string_view value) {
    // Signed comes first so that a negative seed is accepted: "-1" wraps to 18446744073709551615.
    // A number above the signed range fails here and is then read as unsigned.
    const std::optional<std::int64_t> signedSeed = ParseNumber<std::int64_t>(value);
    line.seed = signedSeed ? static_cast<std::uint64_t>(*signedSeed) : ParseNumber<std::uint64_t>(value);
    return line.seed.has_value();
}

bool SetNow(CommandLine& line, std::string_view value) {
    line.now = engine::DateTime::ParseUtc(value);
    return line.now.has_value();
}

struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    // Stores the value and tells whether it is valid. It may store a bad value before returning
    // false, as Parse then throws and the line is dropped.
    bool (*set)(CommandLine&, std::string_view);
    bool isSimulatedOnly = false;
};

constexpr Option kOptions[] = {
    {"--data-dir", "DIR", "where saves and preferences are kept", SetPath<&CommandLine::dataFolder>},
    {"--config", "FILE", "JSON to merge over the shipped settings; may be repeated", AddConfigFile},
    {"--levels", "DIR", "level files to play in place of the shipped ones", SetPath<&CommandLine::levelsFolder>},
    {"--size", "WIDTHxHEIGHT", "of the screen in pixels; 540x960 by default", SetSize},
    {"--seed", "NUMBER", "of the random source", SetSeed, true},
    {"--now", "TIME", "the device clock at launch, such as 2026-03-05T12:00:00Z", SetNow, true},
};

const Option& FindOption(std::string_view name, bool isSimulated) {
    for (const Option& option : kOptions) {
        // Outside a simulated program, --seed and --now fail with the same error as a misspelt
        // name.
        if (option.name == name && (isSimulated || !option.isSimulatedOnly)) return option;
    }
    throw UsageError(fmt::format("unknown option {}", name));
}

}  // namespace

engine::ApplicationOptions CommandLine::ToApplicationOptions() const {
    engine::ApplicationOptions options{.seed = seed ? *seed : std::random_device()()};
    for (const std::string& configFile : configFiles) {
        std::optional<std::string> json = platform::ReadFile(configFile);
        if (!json) throw platform::FileError("the config file " + configFile + " does not exist");
        options.settings.push_back({configFile, std::move(*json)});
    }
    if (!levelsFolder.empty()) {
        if (platform::ListFiles(levelsFolder, ".json").empty()) {
            throw platform::FileError("there are no level files in " + levelsFolder);
        }
        options.assetFolders.emplace_back("levels", levelsFolder);
    }
    return options;
}

CommandLine Program::Parse(std::span<const std::string_view> arguments) const {
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        const std::size_t equals = argument.find('=');
        const Option& option = FindOption(argument.substr(0, equals), isSimulated);
        const bool isJoined = equals != std::string_view::npos;
        // Must come before the read of *next below, which would otherwise run past the last
        // argument. Only the first '=' splits, so "--data-dir=a=b" has the value "a=b".
        if (!isJoined && next == arguments.end()) throw UsageError(fmt::format("{} needs a value", option.name));
        const std::string_view value = isJoined ? argument.substr(equals + 1) : *next++;
        if (!option.set(line, value)) {
            throw UsageError(fmt::format("\"{}\" is no valid {} for {}", value, option.value, option.name));
        }
    }
    if (isSimulated && line.dataFolder.empty()) throw UsageError("--data-dir is required");
    return line;
}

std::string Program::Usage() const {
    std::string usage = fmt::format("Usage: {} {}[OPTION]...\n", name, isSimulated ? "--data-dir DIR " : "");
    for (const Option& option : kOptions) {
        if (option.isSimulatedOnly && !isSimulated) continue;
        usage += fmt::format("  {:<22}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
    }
    return usage;
}

int Program::Run(int argc, char** argv, void (*body)(const CommandLine&)) const {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Wins wherever it stands, even after a wrong option, because nothing has been parsed yet.
    if (std::count(arguments.begin(), arguments.end(), "--help") > 0) {
        fmt::print("{}", Usage());
        return 0;
    }
    // The UsageError handler has to stay first: the class is a std::exception too, and the general
    // handler would end it with code 1 and no usage text.
    try {
        platform::CatchStopSignals();
        body(Parse(arguments));
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}: {}\n{}", name, error.what(), Usage());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        if (showFailure) showFailure(error.what());
        return 1;
    }
}

}  // namespace app
