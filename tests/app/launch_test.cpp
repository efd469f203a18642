// The two programs as a shell sees them.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "support/player.h"
#include "support/unwritable_folder.h"

namespace {

using engine::Json;
using test::PlaytestProcess;
using test::Process;
using test::TempFolder;
using testing::HasSubstr;

// A display of the test's own, where Xvfb is installed: the box of a game that can't start needs one.
class VirtualDisplay {
public:
    // Starts Xvfb and waits until it reports its display number through a pipe. Each failure on
    // the way leaves the name empty, and the caller has to check for that.
    VirtualDisplay() {
        int ends[2];
        // Close-on-exec keeps both ends out of the child; the copy made as descriptor 3 below does
        // not inherit the flag and stays open there.
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        const platform::FileDescriptor reading(ends[0]);
        platform::FileDescriptor writing(ends[1]);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writing.Get(), 3);  // where it writes its number once it is ready
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The strings are kept in an array because argv points into them and needs writable
        // characters.
        std::string words[] = {"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "800x600x24"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        const int error = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            // After a failed spawn the id has no defined value, and the destructor must not signal
            // it.
            id = 0;
            return;
        }
        // Closes this process's writing end. While it stayed open, a server that died early would
        // not show as end of file, and the loop below would sit out its timeout.
        writing = platform::FileDescriptor();

        std::string number;
        pollfd ready{.fd = reading.Get(), .events = POLLIN};
        std::array<char, 16> block{};
        // The number may arrive in pieces, so reading goes on until the line is complete. The 30
        // seconds apply to each wait, not to the loop as a whole.
        while (!number.ends_with('\n') && ::poll(&ready, 1, 30'000) > 0) {
            const ssize_t count = ::read(reading.Get(), block.data(), block.size());
            if (count <= 0) break;
            number.append(block.data(), static_cast<std::size_t>(count));
        }
        // Only a complete line counts: "99\n" becomes ":99".
        if (number.ends_with('\n')) name = ":" + number.substr(0, number.size() - 1);
    }
    // A copy would stop and reap the same process a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (id <= 0) return;
        ::kill(id, SIGTERM);
        ::waitpid(id, nullptr, 0);
    }

    // Empty where it could not be started.
    const std::optional<std::string>& Name() const { return name; }

private:
    // 0 means that there is no server to stop. The destructor tests for it because kill with 0
    // would signal the test's own process group.
    pid_t id = 0;
    std::optional<std::string> name;
};

// The state letter and the parent of a process, from /proc; none once it has been reaped.
std::optional<std::pair<char, pid_t>> StatusOf(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string stat;
    // The program name stands in parentheses and may itself hold spaces and parentheses, so the
    // fields are read from behind the last one: "12 (a) b) S 1" gives S and 1.
    if (!std::getline(file, stat) || stat.rfind(')') == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    return std::pair(state, parent);
}

// A zombie has ended and only waits to be reaped by its parent, so it does not count as running.
bool IsRunning(pid_t process) {
    const auto status = StatusOf(process);
    return status && status->first != 'Z';
}

// Those that still run below a process.
std::vector<pid_t> DescendantsOf(pid_t root) {
    std::map<pid_t, pid_t> parents;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Names that are not numbers, such as "self", become 0 and are dropped by the test below.
        // A process can also end between the listing and the reading, and then has no status.
        const pid_t process = std::atoi(entry.path().filename().c_str());
        if (const auto status = StatusOf(process); process > 0 && status && status->first != 'Z') {
            parents[process] = status->second;
        }
    }
    std::vector<pid_t> descendants;
    for (const auto& [process, parent] : parents) {
        // Climbs from parent to parent until it reaches process 1 or one that is not in the map.
        // With root 10, child 11 and grandchild 12, the climb from 12 passes 11 and arrives at 10.
        for (pid_t above = parent; above > 1 && parents.contains(above); above = parents[above]) {
            if (above == root) descendants.push_back(process);
        }
        // Finds direct children even when the root has ended and is not in the map. While the root
        // runs, the climb has already entered them, which is why duplicates are removed below.
        if (parent == root) descendants.push_back(process);
    }
    std::ranges::sort(descendants);
    const auto [end, _] = std::ranges::unique(descendants);
    descendants.erase(end, descendants.end());
    return descendants;
}

// Tests the condition before the clock, so one that already holds succeeds even with a bound of
// zero.
bool Within(std::chrono::seconds bound, const std::function<bool()>& isDone) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(Launch, BadInputGetsAMessageAndAnExitCode) {
    const TempFolder data;
    const TempFolder files;
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"--config"}, 2, "--config needs a value"},
        {{"--size", "540"}, 2, "--size"},
        {{"--size=0x960"}, 2, "--size"},
        {{"--config", files.PathOf("none.json")}, 1, "none.json does not exist"},
        {{"--config", files.Write("cut.json", "{\"game\":")}, 1, "cut.json: parse error at line 1"},
        {{"--levels", files.PathOf("nowhere")}, 1, "nowhere"},
        {{"--data-dir", files.Write("file", "") + "/below"}, 1, "Choose a folder that can be written to"},
    };
    for (const char* program : {"mirefell", "playtest"}) {
        // Taken by value, because the arguments are extended below and the second program needs
        // them unextended.
        for (auto [arguments, exitCode, message] : cases) {
            // Goes in front, so that in the last case the unusable folder, which lies below a
            // plain file, is named after this one and is the one to be refused.
            arguments.insert(arguments.begin(), {"--data-dir", data.Path()});
            Process process(program, arguments, {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"});
            EXPECT_EQ(process.Finish(), exitCode) << program << ": " << message;
            EXPECT_THAT(process.StandardError(), HasSubstr(message));
        }
    }
    // All 16 starts, eight for each program, were given this folder, and none may leave a file in
    // it.
    EXPECT_THAT(platform::ListFiles(data.Path(), ""), testing::IsEmpty());
}

TEST(Launch, TheGameSaysWhenThereIsNoDisplay) {
    const TempFolder data;
    // Naming the x11 driver keeps SDL from falling back to one that works without a display.
    Process game("mirefell", {"--data-dir", data.Path()}, {"-uDISPLAY", "SDL_VIDEODRIVER=x11"});
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.StandardError(), HasSubstr("no display"));
}

TEST(Launch, ASecondInstanceIsRefusedUntilTheFirstHasEnded) {
    const TempFolder data;
    PlaytestProcess first(data);
    // The first instance must hold the folder before the second starts, or the second could win
    // it.
    first.Do("wait 0");
    Process second("mirefell", {"--data-dir", data.Path()});
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.StandardError(), HasSubstr("The game is already running on this data folder."));

    // SIGKILL can't be caught, so the first instance gets no chance to tidy up: its hold on the
    // folder has to end with the process itself.
    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(PlaytestProcess(data).Finish(), 0);
}

// Where there is no display for a message box, a game that can't start says why in one line of standard error, and
// ends with status 1 at once: nothing waits for a player to dismiss anything. A refused data folder is told as a player
// reads it: what to do, then the folder, and the system's word for it last.
TEST(Launch, WithoutADisplayAGameThatCannotStartSaysWhyInOneLineAndEnds) {
    const TempFolder inUse;
    PlaytestProcess first(inUse);
    first.Do("wait 0");
    const TempFolder readOnly;
    // Declared after the folder it acts on, and therefore undone before that folder is destroyed.
    const test::UnwritableFolder refusing(readOnly.Path(), test::UnwritableFolder::Kind::ReadOnly);
    // Neither in use nor read-only, so the missing display is the only reason left for the third
    // case.
    const TempFolder data;
    const std::vector<std::string> offscreen{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    const struct {
        std::string folder;
        std::vector<std::string> environment;
        std::string reason;
    } cases[] = {
        {readOnly.Path(), offscreen,
         "The game can't save its progress here. Choose a folder that can be written to, with --data-dir. Folder: " +
             readOnly.Path() + " (Read-only file system)"},
        {inUse.Path(), offscreen,
         "The game is already running on this data folder. Close its other window, then start it again. Folder: " +
             inUse.Path()},
        {data.Path(), {"SDL_VIDEODRIVER=x11"}, "no display"},
    };
    for (const auto& [folder, environment, reason] : cases) {
        Process game("mirefell", {"--data-dir", folder}, environment);
        // Comes before Wait so that a game waiting for a player fails the test instead of blocking
        // it.
        ASSERT_TRUE(game.EndsWithin(std::chrono::seconds(30))) << reason << ": it waits";
        EXPECT_EQ(game.Wait(), 1) << reason;
        const std::string error = game.StandardError();
        EXPECT_THAT(error, testing::StartsWith("mirefell: "));
        EXPECT_THAT(error, HasSubstr(reason));
        // One line break in all, together with one at the very end, means exactly one line.
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
        EXPECT_TRUE(error.ends_with('\n')) << error;
    }
}

// Where there is a display, a game that can't start shows why in a box of the desktop's, which a stop signal closes as
// OK would: the game exits with status 1, and leaves no process of the box behind.
TEST(Launch, AStopSignalClosesTheBoxOfAGameThatCannotStart) {
    const VirtualDisplay display;
    if (!display.Name()) GTEST_SKIP() << "there is no Xvfb to show the box on";
    const TempFolder inUse;
    PlaytestProcess first(inUse);
    first.Do("wait 0");
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Process game("mirefell", {"--data-dir", inUse.Path()}, {"DISPLAY=" + *display.Name()});
        // The box runs in a process of its own, so a first descendant of the game is the sign that
        // it is coming up.
        ASSERT_TRUE(Within(std::chrono::seconds(30), [&] { return !DescendantsOf(game.Id()).empty(); }))
            << "no box is shown";
        std::this_thread::sleep_for(std::chrono::seconds(1));  // for the box's loop to be under way
        // Must be noted before the signal: once the game has ended, what it leaves behind gets
        // another parent and can't be found through the game's id any more.
        const std::vector<pid_t> box = DescendantsOf(game.Id());
        ASSERT_FALSE(box.empty()) << "the box closed by itself";

        game.Signal(signal);
        ASSERT_TRUE(game.EndsWithin(std::chrono::seconds(10))) << "the box waits for OK";
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.StandardError(), HasSubstr("The game is already running on this data folder."));
        // The processes of the box may take a moment longer than the game to go, so they get a
        // time limit of their own.
        EXPECT_TRUE(Within(std::chrono::seconds(10), [&] { return std::ranges::none_of(box, IsRunning); }));
    }
}

TEST(Launch, SignalsCloseInGoodOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder data;
        PlaytestProcess playtest(data);
        playtest.Do("wait 0");
        // Far too long to end by itself during the test, so the exit must come from the signal,
        // which arrives with a command still in progress.
        playtest.WriteLine("wait 1000000000");
        playtest.Signal(signal);
        EXPECT_EQ(playtest.Wait(), 0);
    }
}

TEST(Playtest, AnswersEveryLineAndOutlivesBadOnes) {
    const TempFolder data;
    PlaytestProcess playtest(data);
    // Unknown and empty commands, missing, surplus and malformed arguments, and a path that can't
    // be written. Each must get a reply with "ok" false and an error text, or the next Send would
    // be out of step.
    for (const char* command : {"dance", "", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1 x", "tap-cell 0 0",
                                "tap-button Nothing", "type x", "focus maybe", "screenshot /dev/null/x.png"}) {
        const Json reply = playtest.Send(command);
        EXPECT_EQ(reply["ok"], Json(false)) << command;
        EXPECT_TRUE(reply["error"].IsText()) << command;
    }
    // None of the refused commands may have moved the game out of its first scene.
    EXPECT_EQ(playtest.State()["scene"], Json("Init"));
    // The space in the file name checks that the path is taken whole and not split into two
    // arguments.
    playtest.Do("screenshot " + data.PathOf("a shot.png"));
    EXPECT_EQ(platform::DecodePicture(data.Read("a shot.png").value()).value().height, 960);
    playtest.Do("quit");
    EXPECT_EQ(playtest.Wait(), 0);
    // Nothing may follow once the program has quit, so the output has to be at its end here.
    EXPECT_EQ(playtest.ReadLine(), std::nullopt);
}

}  // namespace
