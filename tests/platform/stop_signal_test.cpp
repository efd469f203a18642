// A stop signal and what runs apart: a call that blocks and hears no signal, as a message box's loop does.
#include "platform/stop_signal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Whether every process that holds the pipe's writing end has ended within the bound. One that is left is ended here,
// by the number that it wrote.
bool AllEnd(int reading, std::chrono::milliseconds bound) {
    pollfd ending{.fd = reading, .events = POLLIN};
    std::string written;
    while (::poll(&ending, 1, static_cast<int>(bound.count())) > 0) {
        std::array<char, 16> block{};
        const ssize_t count = ::read(reading, block.data(), block.size());
        if (count <= 0) return true;
        written.append(block.data(), static_cast<std::size_t>(count));
    }
    if (const pid_t left = std::atoi(written.c_str()); left > 0) ::kill(left, SIGKILL);
    return false;
}

// In a program of its own, as each death test is, so that the stop it asks for stays there. It exits 0 where the call
// returned once `body` had ended, with all that it started, within the bounds; 2 where it returned before `body`
// ended, 3 where a process of it was left, and 4 where the call never returned.
[[noreturn]] void RunApart(int signal, std::chrono::milliseconds bodyTime) {
    platform::CatchStopSignals();
    int ends[2];
    if (::pipe(ends) != 0) std::_Exit(5);
    std::thread([signal, reading = ends[0]] {
        std::this_thread::sleep_for(200ms);
        if (signal != 0) ::kill(::getpid(), signal);
        std::this_thread::sleep_for(30s);
        AllEnd(reading, 100ms);
        std::_Exit(4);
    }).detach();
    const auto start = std::chrono::steady_clock::now();
    platform::RunUntilStopRequested([&] {
        // Deaf to the signals, as a box's loop is, and with a process of its own that holds on too. That one keeps
        // only the pipe, so that it holds up nothing else if it is left.
        std::signal(SIGTERM, SIG_IGN);
        std::signal(SIGINT, SIG_IGN);
        if (signal != 0 && ::fork() == 0) {
            const std::string self = std::to_string(::getpid());
            if (::write(ends[1], self.data(), self.size()) < 0) std::_Exit(1);
            for (int descriptor = 0; descriptor < 1024; ++descriptor) {
                if (descriptor != ends[1]) ::close(descriptor);
            }
            for (;;) ::pause();
        }
        std::this_thread::sleep_for(bodyTime);
    });
    ::close(ends[1]);
    if (signal == 0 && std::chrono::steady_clock::now() - start < bodyTime) std::_Exit(2);
    std::_Exit(AllEnd(ends[0], 10s) ? 0 : 3);
}

TEST(StopSignalDeathTest, ASignalEndsWhatRunsApartAndAllThatItStartedAndWithoutOneItRunsToItsEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunApart(SIGTERM, 1h), testing::ExitedWithCode(0), "") << "SIGTERM";
    EXPECT_EXIT(RunApart(SIGINT, 1h), testing::ExitedWithCode(0), "") << "SIGINT";
    EXPECT_EXIT(RunApart(0, 300ms), testing::ExitedWithCode(0), "") << "no signal";
}

}  // namespace
