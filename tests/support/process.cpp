/*
 * Starts a program through env, with one end of a socket pair as both its input and its output,
 * and its errors going to a file in the scratch folder. WriteLine and ReadLine use the other end,
 * and what ReadLine takes in beyond a line waits in `unread`. `exitCode` stays empty until waitpid
 * has collected the child. Signal, Wait and EndsWithin go by it, since the system may give a
 * collected child's id to another process.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/files.h"

namespace test {
namespace {

constexpr const char* kErrorFile = "stderr";

// The exit code, or 128 and the signal that ended it.
int ExitCodeOf(int status) {
    // A child killed by SIGKILL, which is 9, gives 137.
    constexpr int kSignalBase = 128;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> environment) {
    std::string launcher = "env";
    std::string path = platform::ProgramFolder() + "/" + program;
    // These come before the caller's changes, so that a "DISPLAY=:1" there still counts. env reads
    // options only up to the first "NAME=value", so a caller's "-uNAME" must stand before those.
    std::string noDisplays[] = {"-uDISPLAY", "-uWAYLAND_DISPLAY"};
    // Holds bare pointers into the strings above and the parameters, which must stay unchanged
    // until the spawn has returned.
    std::vector<char*> words{launcher.data()};
    for (std::string& change : noDisplays) words.push_back(change.data());
    for (std::string& change : environment) words.push_back(change.data());
    words.push_back(path.data());
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of the child, except for the copies that dup2 makes. If
    // the child held this side's end, it would never see its input end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    channel = platform::FileDescriptor(ends[0]);
    const platform::FileDescriptor childEnd(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childEnd.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childEnd.Get(), STDOUT_FILENO);
    const std::string errorPath = scratch.PathOf(kErrorFile);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Reports only whether env could be started. When env can't find the program, it exits with
    // 127, which Wait then gives.
    const int error = posix_spawnp(&id, words[0], &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + path);
}

Process::~Process() {
    // Waiting after the kill collects the child, so that no zombie stays behind. Both calls do
    // nothing if that has been done.
    Signal(SIGKILL);
    Wait();
}

void Process::WriteLine(std::string_view line) const {
    const std::string text = std::string(line) + "\n";
    // Without MSG_NOSIGNAL, writing to a child that has ended would kill the test itself with
    // SIGPIPE.
    send(channel.Get(), text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine() {
    while (unread.find('\n') == std::string::npos) {
        std::array<char, 4096> block;
        const ssize_t count = read(channel.Get(), block.data(), block.size());
        if (count <= 0) return std::nullopt;
        unread.append(block.data(), static_cast<std::size_t>(count));
    }
    const std::string line = unread.substr(0, unread.find('\n'));
    // The newline goes too: "ok\nne" gives "ok" and leaves "ne" for the next call.
    unread.erase(0, line.size() + 1);
    return line;
}

std::string Process::StandardError() const {
    return scratch.Read(kErrorFile).value_or("");
}

void Process::Signal(int signal) const {
    if (!exitCode) kill(id, signal);
}

int Process::Wait() {
    if (!exitCode) {
        int status = 0;
        waitpid(id, &status, 0);
        exitCode = ExitCodeOf(status);
    }
    return *exitCode;
}

int Process::Finish() {
    // Closes one direction only: the child sees the end of its input, and what it still writes can
    // be read.
    shutdown(channel.Get(), SHUT_WR);
    return Wait();
}

bool Process::EndsWithin(std::chrono::seconds bound) {
    shutdown(channel.Get(), SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!exitCode) {
        int status = 0;
        if (waitpid(id, &status, WNOHANG) == id) {
            exitCode = ExitCodeOf(status);
        } else if (std::chrono::steady_clock::now() > deadline) {
            // The child goes on running, with its input ended; Wait would still block, and the
            // destructor kills it.
            return false;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return true;
}

}  // namespace test
