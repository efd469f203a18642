#include "support/unwritable_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/save/save_controller.h"
#include "support/temp_folder.h"

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiller = ".filler";
// Set in the run of a test inside its own namespace: the file that it makes once it has a folder to mount on, so
// that a run which never got there can't pass for one that did.
constexpr const char* kInsideVariable = "MIREFELL_OWN_MOUNTS";
// "required": a test that finds no way to mount fails rather than skips.
constexpr const char* kRequiredVariable = "MIREFELL_DISK_TESTS";

[[noreturn]] void Fail(std::string_view what, const std::string& folder) {
    throw std::runtime_error(std::string(what) + " " + folder + ": " + std::strerror(errno));
}

void Mount(const char* source, const std::string& folder, const char* type, unsigned long flags,
           const char* options = nullptr) {
    if (::mount(source, folder.c_str(), type, flags, options) != 0) Fail("can't mount on", folder);
}

// Files beyond the folder's own that the small file system has room for: the fillers take them all.
constexpr int kSpareFiles = 64;
constexpr int kMostFillers = 4 * kSpareFiles;

// A file system of a megabyte, with the folder's files on it, and few files more.
void MountSmall(const std::string& folder) {
    const fs::path aside = folder + ".aside";
    fs::copy(folder, aside, fs::copy_options::recursive);
    const auto entries = std::distance(fs::recursive_directory_iterator(aside), fs::recursive_directory_iterator());
    const std::string options = "size=1m,nr_inodes=" + std::to_string(entries + 1 + kSpareFiles);
    try {
        Mount("tmpfs", folder, "tmpfs", 0, options.c_str());
    } catch (...) {
        fs::remove_all(aside);
        throw;
    }
    fs::copy(aside, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(aside);
    // A draft that a write under way had made as the folder was copied is not carried over: the next write to that
    // name would truncate it, and so find the room that it freed, and need no new file.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tmp") fs::remove(entry.path());
    }
}

std::string FillerPath(const std::string& folder, int number) {
    return folder + "/" + kFiller + (number == 0 ? "" : "." + std::to_string(number));
}

// Whether a new file of a block can be made there and kept.
bool TakesAFile(const std::string& folder) {
    const std::string probe = folder + "/.probe";
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (file < 0) return false;
    const std::vector<char> block(4096, 'x');
    const bool isKept = ::write(file, block.data(), block.size()) == std::ssize(block) && ::fsync(file) == 0;
    ::close(file);
    ::unlink(probe.c_str());
    return isKept;
}

// Writes until the file system refuses a block, then makes files until it refuses one, so that neither a block nor a
// file is left for a write. Tops up what a former fill left.
void TopUp(const std::string& folder) {
    const int file = ::open(FillerPath(folder, 0).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (file < 0) Fail("can't fill", folder);
    const std::vector<char> block(4096, 'x');
    for (size_t size = block.size(); size > 0;) {
        if (::write(file, block.data(), size) < 0) size /= 2;
    }
    ::close(file);
    for (int number = 1; number <= kMostFillers; ++number) {
        const int empty = ::open(FillerPath(folder, number).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (empty < 0 && errno == EEXIST) continue;
        if (empty < 0) break;
        ::close(empty);
    }
}

// A write that was under way as the folder filled up fails, and gives back what it had taken as it cleans up: the
// folder counts as full once it has refused a new file some times in a row.
void Fill(const std::string& folder) {
    constexpr int kRefusalsInARow = 5;
    for (int refusals = 0, tries = 0; refusals < kRefusalsInARow; ++tries) {
        if (tries == 100) throw std::runtime_error("filled, " + folder + " still takes a file");
        TopUp(folder);
        refusals = TakesAFile(folder) ? 0 : refusals + 1;
        ::usleep(10'000);
    }
    TopUp(folder);  // the file that the last probe made and removed is taken again
}

// A remount must keep the flags that the folder's own file system was mounted with: inside a user namespace those
// are locked, and leaving one out is refused.
void SetReadOnly(const std::string& folder, bool isReadOnly) {
    struct statvfs now {};
    if (::statvfs(folder.c_str(), &now) != 0) Fail("can't look at", folder);
    unsigned long kept = 0;
    for (const auto& [held, flag] : {std::pair{ST_NOSUID, MS_NOSUID},
                                     {ST_NODEV, MS_NODEV},
                                     {ST_NOEXEC, MS_NOEXEC},
                                     {ST_NOATIME, MS_NOATIME},
                                     {ST_NODIRATIME, MS_NODIRATIME},
                                     {ST_RELATIME, MS_RELATIME}}) {
        if (now.f_flag & held) kept |= flag;
    }
    Mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | kept | (isReadOnly ? MS_RDONLY : 0));
}

// Runs a program to its end, killed should this thread die first. Only what a child of a threaded parent may do is
// done between fork and exec.
int RunToEnd(const std::vector<std::string>& words, const std::vector<std::string>& environment, bool isQuiet) {
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& setting : environment) envp.push_back(const_cast<char*>(setting.c_str()));
    envp.push_back(nullptr);
    const int quiet = isQuiet ? ::open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;

    std::cout.flush();
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(127);
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (quiet >= 0) ::close(quiet);
    if (child < 0) throw std::runtime_error(std::string("can't start ") + words[0] + ": " + std::strerror(errno));
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::optional<std::string> FindProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
        const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + std::string(name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

std::vector<std::string> Environment() {
    std::vector<std::string> settings;
    for (char** setting = environ; *setting != nullptr; ++setting) settings.emplace_back(*setting);
    return settings;
}

// What starts a program with a mount namespace of its own: unshare(1) with root's own right to mount, or else in a
// user namespace in which this user is root. Nothing where neither is to be had. The propagation is private, so that
// no mount of the namespace reaches the system's, however its processes end.
const std::optional<std::vector<std::string>>& OwnNamespace() {
    static const std::optional<std::vector<std::string>> words = []() -> std::optional<std::vector<std::string>> {
        const std::optional<std::string> unshare = FindProgram("unshare");
        const std::optional<std::string> truth = FindProgram("true");
        if (!unshare || !truth) return std::nullopt;
        for (std::vector<std::string> candidate :
             {std::vector<std::string>{*unshare, "--mount"},
              std::vector<std::string>{*unshare, "--user", "--map-root-user", "--mount"}}) {
            candidate.push_back("--propagation");
            candidate.push_back("private");
            std::vector<std::string> trial = candidate;
            trial.push_back(*truth);
            if (RunToEnd(trial, Environment(), true) == 0) return candidate;
        }
        return std::nullopt;
    }();
    return words;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// Runs the test that asked for it once more, after its first run has ended, inside a namespace of its own.
class RunsAgainInItsOwnNamespace : public testing::EmptyTestEventListener {
public:
    static RunsAgainInItsOwnNamespace& Instance() {
        // The test framework owns its listeners.
        static auto* const instance = [] {
            auto* listener = new RunsAgainInItsOwnNamespace;
            testing::UnitTest::GetInstance()->listeners().Append(listener);
            return listener;
        }();
        return *instance;
    }

    void Ask() { isAsked = true; }

    // Called before the result of the test is printed, with the test still current, so that a failure counts in it.
    void OnTestEnd(const testing::TestInfo& test) override {
        if (!std::exchange(isAsked, false)) return;
        const std::string name = std::string(test.test_suite_name()) + "." + test.name();
        std::cout << name << " runs again, in a mount namespace of its own: " << Joined(*OwnNamespace()) << std::endl;

        const TempFolder scratch;
        const std::string reached = scratch.PathOf("reached");
        std::vector<std::string> words = *OwnNamespace();
        words.push_back(fs::read_symlink("/proc/self/exe"));
        words.push_back("--gtest_filter=" + name);
        words.push_back("--gtest_also_run_disabled_tests");
        std::vector<std::string> environment;
        for (std::string& setting : Environment()) {
            // The run of one test writes no report of its own, and is not cut into shards.
            const std::string_view variable = std::string_view(setting).substr(0, setting.find('='));
            if (variable == "GTEST_OUTPUT" || variable.starts_with("GTEST_SHARD") || variable == "GTEST_TOTAL_SHARDS" ||
                variable == kInsideVariable) {
                continue;
            }
            environment.push_back(std::move(setting));
        }
        environment.push_back(std::string(kInsideVariable) + "=" + reached);

        const int exitCode = RunToEnd(words, environment, false);
        if (exitCode != 0) {
            ADD_FAILURE() << name << " failed in its own mount namespace (exit code " << exitCode << ")";
        } else if (!fs::exists(reached)) {
            ADD_FAILURE() << name << " made no unwritable folder in its own mount namespace";
        }
    }

private:
    bool isAsked = false;
};

// Ends the test's first run here, silently or with a skip or a failure that says why.
[[noreturn]] void EndTest(testing::TestPartResult::Type type, const std::string& why) {
    if (type != testing::TestPartResult::kSuccess) {
        testing::internal::AssertHelper(type, __FILE__, __LINE__, why.c_str()) = testing::Message();
    }
    // The framework takes this exception for a result that it has already been told.
    throw testing::AssertionException(testing::TestPartResult(type, __FILE__, __LINE__, why.c_str()));
}

// Whether this process may mount where it stands; otherwise ends the test's run here.
void MountHereOrEndTest() {
    if (const char* reached = std::getenv(kInsideVariable)) {
        std::ofstream{reached};
        return;
    }
    if (testing::UnitTest::GetInstance()->current_test_info() == nullptr) {
        throw std::logic_error("an unwritable folder is made only in a test");
    }
    if (OwnNamespace()) {
        RunsAgainInItsOwnNamespace::Instance().Ask();
        EndTest(testing::TestPartResult::kSuccess, "runs again in a namespace of its own");
    }
    if (::geteuid() == 0) return;
    const std::string why =
        "this user may not mount, and the kernel gives it no user namespace to do it in "
        "(unshare --user --map-root-user --mount fails or is missing), so a folder can't be made to refuse writes";
    const char* required = std::getenv(kRequiredVariable);
    EndTest(required && std::string_view(required) == "required" ? testing::TestPartResult::kFatalFailure
                                                                 : testing::TestPartResult::kSkip,
            why);
}

}  // namespace

UnwritableFolder::UnwritableFolder(std::string folderPath, Kind folderKind)
    : folder(std::move(folderPath)), kind(folderKind) {
    MountHereOrEndTest();
    // A save of this process's own that is under way would end on the other side of the change: it would find the
    // room of its own draft on a full folder, or fail to rename it later, on a read-only one, and log that after the
    // test has looked. Another process's write is the test's to wait for.
    Varnholt::Framework::Core::SaveController::WaitForWrites();
    if (kind == Kind::Full) {
        MountSmall(folder);
    } else {
        Mount(folder.c_str(), folder, nullptr, MS_BIND);
    }
    try {
        kind == Kind::Full ? Fill(folder) : SetReadOnly(folder, true);
    } catch (...) {
        ::umount2(folder.c_str(), MNT_DETACH);
        throw;
    }
}

UnwritableFolder::~UnwritableFolder() {
    ::umount2(folder.c_str(), MNT_DETACH);
}

void UnwritableFolder::Free() {
    if (kind == Kind::Full) {
        for (int number = 0; number <= kMostFillers; ++number) fs::remove(FillerPath(folder, number));
    } else {
        SetReadOnly(folder, false);
    }
}

}  // namespace test
