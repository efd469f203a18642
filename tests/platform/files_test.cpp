#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/folder_lock.h"
#include "platform/headless/recording_url_opener.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using Step = Files::WriteStep;
constexpr Step kSteps[] = {Step::Create, Step::Write, Step::Sync, Step::Rename};

struct FilesTest : testing::Test {
    test::TempFolder temp;
    Files files{temp.PathOf("data")};
};

TEST_F(FilesTest, WritesReadsAndDeletes) {
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(files.Read("deep/down/file"), std::nullopt);
    files.Write("deep/down/file", bytes);
    EXPECT_EQ(files.Read(files.Folder() + "/deep/down/file"), bytes);
    EXPECT_THROW(files.Read("deep"), FileError) << "unreadable is not the same as absent";
    EXPECT_TRUE(files.Delete("deep/down/file"));
    EXPECT_FALSE(files.Delete("deep/down/file"));
}

TEST_F(FilesTest, RefusesNamesThatLeadOut) {
    const std::string names[] = {"../x", "a/../../x", temp.PathOf("x"), temp.PathOf("data2/x"), {"a\0b", 3}, "", "."};
    for (const std::string& name : names) EXPECT_THROW(files.Write(name, "x"), FileError) << name;
    EXPECT_THAT(ListFiles(temp.Path(), ""), testing::IsEmpty());
    EXPECT_THAT(ListFiles(files.Folder(), ""), testing::IsEmpty());
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    files.Write("save", "old");
    for (const Step failing : kSteps) {
        files.SetWriteFault([failing](Step step, const std::string&) { return step == failing; });
        EXPECT_THROW(files.Write("save", "new"), FileError);
        EXPECT_EQ(files.Read("save"), "old");
        EXPECT_EQ(ListFiles(files.Folder(), "").size(), 1u);
    }
}

TEST_F(FilesTest, AProcessKilledWhileWritingLeavesTheOldFile) {
    for (const Step fatal : kSteps) {
        files.Write("save", "old");
        const pid_t child = fork();
        if (child == 0) {
            files.SetWriteFault([fatal](Step step, const std::string&) { return step == fatal && raise(SIGKILL); });
            files.Write("save", "new and longer");
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        EXPECT_EQ(files.Read("save"), "old");
    }
}

TEST_F(FilesTest, WritersOnTwoThreadsNeverMix) {
    const auto write = [this](const std::string& bytes) {
        for (int round = 0; round < 10; ++round) {
            files.Write("save", bytes);
            const std::string read = files.Read("save").value();
            EXPECT_TRUE(read == std::string(50'000, 'a') || read == "b");
        }
    };
    const std::jthread other(write, std::string(50'000, 'a'));
    write("b");
}

TEST_F(FilesTest, SettingAsideKeepsEveryDamagedCopy) {
    for (const char* bytes : {"first", "second"}) {
        files.Write("save", bytes);
        files.SetAside("save");
    }
    EXPECT_FALSE(files.Exists("save"));
    EXPECT_EQ(files.Read("save.damaged"), "first");
    EXPECT_EQ(files.Read("save.damaged.2"), "second");
}

TEST_F(FilesTest, AFolderHasOneHolderAtATime) {
    std::optional<FolderLock> first(files.Folder());
    EXPECT_THROW(FolderLock{files.Folder() + "/."}, FileError);
    first.reset();
    EXPECT_NO_THROW(FolderLock{files.Folder()});
}

TEST(UrlOpener, PassesOnWebAndMailAddressesOnly) {
    RecordingUrlOpener opener;
    for (const char* url : {"https://a.example/?x=1;y", "mailto:a@b.example?subject=Contact us", "file:///etc/passwd",
                            "--help", "/bin/sh", "javascript:x", "https://a.example/\nb", ""}) {
        opener.Open(url);
    }
    EXPECT_THAT(opener.opened, testing::ElementsAre("https://a.example/?x=1;y", testing::StartsWith("mailto:")));
}

}  // namespace
}  // namespace platform
