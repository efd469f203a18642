// The game without a window: one command a line on standard input, one line of JSON in answer. See README.md.
#include <iostream>
#include <utility>

#include "app/command_line.h"
#include "platform/desktop/system_clock.h"
#include "platform/folder_lock.h"
#include "platform/stop_signal.h"
#include "playtest/driver.h"
#include "scenes/build_list.h"

namespace {

using engine::Application;

std::int64_t StartOfClock(const app::CommandLine& line) {
    constexpr std::int64_t kTicksPerMicrosecond = 10;
    if (!line.now) return platform::SystemClock().UnixMicroseconds();
    return (*line.now - engine::DateTime::UnixEpoch()).Ticks() / kTicksPerMicrosecond;
}

// Returns the answer to the command that closed the game, if one did.
std::string Serve(const app::CommandLine& line) {
    const engine::ApplicationOptions options = line.ToApplicationOptions();
    const platform::FolderLock lock(line.dataFolder);
    playtest::Simulation simulation(/*echo=*/true);
    simulation.Launch({line.dataFolder, line.size, StartOfClock(line)}, options);
    Varnholt::StartGame();
    simulation.Step();

    playtest::Driver driver(simulation);
    std::string command;
    std::string lastAnswer;
    while (!Application::IsQuitting() && !platform::IsStopRequested() && std::getline(std::cin, command)) {
        lastAnswer = driver.Run(command).ToString();
        if (!Application::IsQuitting() || Application::Failure())
            std::cout << std::exchange(lastAnswer, {}) << std::endl;
        simulation.TakeLog();  // it has gone to standard error, and a long run must not hoard it
    }
    if (Application::Failure()) throw std::runtime_error(*Application::Failure());
    return lastAnswer;
}

// A script that has its answer to `quit` finds the save written and the data folder free.
void Play(const app::CommandLine& line) {
    if (const std::string lastAnswer = Serve(line); !lastAnswer.empty()) std::cout << lastAnswer << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    return app::Program{.name = "playtest", .isSimulated = true}.Run(argc, argv, Play);
}
