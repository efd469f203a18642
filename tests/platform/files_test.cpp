/*
 * Writes, deletes and renames files through Files in a temporary folder, then checks what is left
 * on the disk. Most cases share a fixture whose data folder lies inside the temporary one, so that
 * a file landing beside it can be noticed. Failures are brought about at a chosen step of a write
 * through SetWriteFault, either as a reported fault or as a kill of a forked child. The link cases
 * build folders of their own and compare everything outside the data folder before and after. Two
 * further groups cover the lock that gives a folder one holder, and the filter on addresses to
 * open.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/folder_lock.h"
#include "platform/headless/recording_url_opener.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using Step = Files::WriteStep;
// The points at which a write can be broken off. The failure tests go through them all, since the
// old file has to outlive a break at each one.
constexpr Step kSteps[] = {Step::Create, Step::Write, Step::Sync, Step::Rename};

struct FilesTest : testing::Test {
    test::TempFolder temp;
    // Declared after temp, because its path is made from it; it is also destroyed first, while
    // temp still exists.
    Files files{temp.PathOf("data")};
};

TEST_F(FilesTest, WritesReadsAndDeletes) {
    // The length is given because a string made from the literal alone would end at the zero byte.
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(files.Read("deep/down/file"), std::nullopt);
    files.Write("deep/down/file", bytes);
    // A full path is accepted as well, as long as it lies inside the folder.
    EXPECT_EQ(files.Read(files.Folder() + "/deep/down/file"), bytes);
    EXPECT_THROW(files.Read("deep"), FileError) << "unreadable is not the same as absent";
    EXPECT_TRUE(files.Delete("deep/down/file"));
    EXPECT_FALSE(files.Delete("deep/down/file"));
    std::filesystem::remove_all(files.Folder());
    // With the whole folder gone, deleting still answers false and does not throw.
    EXPECT_FALSE(files.Delete("deep/down/file"));
    files.Write("deep/down/file", bytes);  // the folder is made again
    EXPECT_EQ(files.Read("deep/down/file"), bytes);
}

TEST_F(FilesTest, RefusesNamesThatLeadOut) {
    // Each name fails for its own reason. "data2/x" begins with the same text as the data folder's
    // path, so comparing plain prefixes would let it in. "a\0b" would be cut to "a" by a call that
    // takes a C string. The empty name and "." mean the folder itself.
    const std::string names[] = {"../x", "a/../../x", temp.PathOf("x"), temp.PathOf("data2/x"), {"a\0b", 3}, "", "."};
    for (const std::string& name : names) EXPECT_THROW(files.Write(name, "x"), FileError) << name;
    EXPECT_THAT(ListFiles(temp.Path(), ""), testing::IsEmpty());
    EXPECT_THAT(ListFiles(files.Folder(), ""), testing::IsEmpty());
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    files.Write("save", "old");
    for (const Step failing : kSteps) {
        // Returning true makes that step fail. "old" is written once, before any fault is set, so
        // the same file has to survive all four failures.
        files.SetWriteFault([failing](Step step, const std::string&) { return step == failing; });
        EXPECT_THROW(files.Write("save", "new"), FileError);
        EXPECT_EQ(files.Read("save"), "old");
        // A count of one shows that the draft of the failed write was cleared away too.
        EXPECT_EQ(ListFiles(files.Folder(), "").size(), 1u);
    }
}

TEST_F(FilesTest, AProcessKilledWhileWritingLeavesTheOldFile) {
    for (const Step fatal : kSteps) {
        // Written anew each round. This succeeds in the parent because the fault is set only in
        // the child's copy of files.
        files.Write("save", "old");
        const pid_t child = fork();
        if (child == 0) {
            // The && keeps raise from being called before the fatal step, and SIGKILL gives the
            // child no chance to tidy up. With Step::Rename the old file must still be there, so
            // the hook has to run before the rename takes effect.
            files.SetWriteFault([fatal](Step step, const std::string&) { return step == fatal && raise(SIGKILL); });
            files.Write("save", "new and longer");
            // Reached only if no step killed the child. _exit keeps it from going on with the
            // parent's tests or flushing output buffers copied from the parent.
            _exit(0);
        }
        // Without the wait the parent could read "old" before the child had even begun to write.
        waitpid(child, nullptr, 0);
        EXPECT_EQ(files.Read("save"), "old");
    }
}

TEST_F(FilesTest, WritersOnTwoThreadsNeverMix) {
    const auto write = [this](const std::string& bytes) {
        for (int round = 0; round < 10; ++round) {
            files.Write("save", bytes);
            // value() throws if the file is absent, so a moment without any file between two
            // writes would show up too.
            const std::string read = files.Read("save").value();
            EXPECT_TRUE(read == std::string(50'000, 'a') || read == "b");
        }
    };
    // The long and the short content differ in size and letter, so a blend of both equals neither.
    // The thread runs alongside the call below and is joined when the test's scope ends, before
    // the fixture goes.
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

// A link planted in the data folder, to a file or a folder outside it, is never written through: a draft's goes, a
// file's or a folder's refuses the write, and what each leads to stays as it was.
TEST(FilesAndLinks, NoWriteGoesThroughALinkInTheFolder) {
    // Chooses which of the two things outside the data folder the link leads to: outside/file or
    // outside/folder.
    enum Target { File, Folder };
    const struct {
        const char* planted;
        Target target;
        std::function<void(Files&)> write;
        bool isRefused;
        const char* kept;  // where the written bytes are found after
    } cases[] = {
        {"save.tmp", File, [](Files& files) { files.Write("save", "ours"); }, false, "save"},
        {"deep/file.tmp", File, [](Files& files) { files.Write("deep/file", "ours"); }, false, "deep/file"},
        {"save", File, [](Files& files) { files.Write("save", "ours"); }, true, nullptr},
        {"save", Folder, [](Files& files) { files.Write("save", "ours"); }, true, nullptr},
        {"deep/file", File, [](Files& files) { files.Write("deep/file", "ours"); }, true, nullptr},
        {"deep", Folder, [](Files& files) { files.Write("deep/file", "ours"); }, true, nullptr},
        {"deep", Folder, [](Files& files) { files.Write("deep/down/file", "ours"); }, true, nullptr},
        {"deep/down", Folder, [](Files& files) { files.Write("deep/down/file", "ours"); }, true, nullptr},
        {"deep", Folder, [](Files& files) { files.Delete("deep/theirs"); }, true, nullptr},
        {"deep", Folder, [](Files& files) { files.SetAside("deep/theirs"); }, true, nullptr},
        {"deep", Folder, [](Files& files) { files.SetAside("deep/theirs", ".replaced"); }, true, nullptr},
        {"deep", Folder, [](Files& files) { files.KeepAside("deep/theirs", "ours"); }, true, nullptr},
        {"deep", Folder, [](Files& files) { files.CopyAside("deep/theirs"); }, true, nullptr},
        {"save.damaged", File, [](Files& files) { files.KeepAside("save", "ours"); }, false, "save.damaged.2"},
        {"save.damaged", File, [](Files& files) { files.CopyAside("save"); }, false, "save.damaged.2"},
        {"save.damaged", File, [](Files& files) { files.SetAside("save"); }, false, "save.damaged.2"},
        {"save.replaced", File, [](Files& files) { files.SetAside("save", ".replaced"); }, false, "save.replaced.2"},
    };
    // Each case gets fresh folders, plants one link, runs one call, and then looks at both sides
    // of the link.
    for (const auto& [planted, target, write, isRefused, kept] : cases) {
        SCOPED_TRACE(std::string(planted) + (target == File ? " to a file" : " to a folder"));
        const test::TempFolder temp;
        // The file "theirs" gives the deep/theirs cases something real to harm: if the link were
        // followed, Delete or SetAside would find it there.
        temp.Write("outside/file", "theirs");
        temp.Write("outside/folder/theirs", "theirs");
        Files files(temp.PathOf("data"));
        // The link needs its parent folder first: for "deep/down" this makes data/deep, for "save"
        // just data.
        std::filesystem::create_directories(
            std::filesystem::path(temp.PathOf("data/" + std::string(planted))).parent_path());
        // Gives the calls that set "save" aside a file to work on. Where the link itself is to be
        // called "save", a file there would stand in its way.
        if (std::string_view(planted) != "save") files.Write("save", "ours");
        temp.Link("data/" + std::string(planted), temp.PathOf(target == File ? "outside/file" : "outside/folder"));
        const auto outside = test::Contents(temp.PathOf("outside"));

        if (isRefused) {
            EXPECT_THROW(write(files), FileError);
            // A refusal must leave the link itself in place as well.
            EXPECT_TRUE(std::filesystem::is_symlink(temp.PathOf("data/" + std::string(planted))));
        } else {
            EXPECT_NO_THROW(write(files));
            EXPECT_EQ(temp.Read("data/" + std::string(kept)), "ours");
            // Reading "ours" is not enough, since a link whose target had been overwritten would
            // read the same.
            EXPECT_FALSE(std::filesystem::is_symlink(temp.PathOf("data/" + std::string(kept))));
        }
        EXPECT_EQ(test::Contents(temp.PathOf("outside")), outside);
    }
}

// A link that leads to the data folder, as --data-dir may name, or a home folder on another disk, is no link in it.
TEST(FilesAndLinks, AFolderReachedThroughALinkWorksAsAnyOther) {
    const test::TempFolder temp;
    std::filesystem::create_directories(temp.PathOf("disk/data"));
    temp.Link("home", temp.PathOf("disk"));
    // Taken by the path through the link. The attempt below uses the direct path and must still
    // collide, so the lock belongs to the folder and not to the spelling of its name.
    const FolderLock lock(temp.PathOf("home/data"));
    EXPECT_THROW(FolderLock{temp.PathOf("disk/data")}, FileError) << "the same folder";
    Files files(temp.PathOf("home/data"));
    EXPECT_EQ(files.Folder(), std::filesystem::canonical(temp.PathOf("disk/data")));
    files.Write("save", "ours");
    files.Write("deep/file", "ours");
    files.SetAside("deep/file");
    EXPECT_TRUE(files.Delete("save"));
    // The comparison is exact: neither a draft nor any trace of the lock, which is still held
    // here, may appear among the entries.
    EXPECT_EQ(test::Contents(temp.PathOf("disk")),
              (std::map<std::string, std::string>{
                  {"data", "folder"}, {"data/deep", "folder"}, {"data/deep/file.damaged", "ours"}}));
}

TEST_F(FilesTest, AFolderHasOneHolderAtATime) {
    std::optional<FolderLock> first(files.Folder());
    // The added "/." spells the same folder differently and must not get round the first holder.
    EXPECT_THROW(FolderLock{files.Folder() + "/."}, FileError);
    first.reset();
    EXPECT_NO_THROW(FolderLock{files.Folder()});
}

TEST(UrlOpener, PassesOnWebAndMailAddressesOnly) {
    RecordingUrlOpener opener;
    // "--help" could be taken for an option by a program that is handed it, and the address with a
    // line break shows that a good scheme alone is not enough.
    for (const char* url : {"https://a.example/?x=1;y", "mailto:a@b.example?subject=Contact us", "file:///etc/passwd",
                            "--help", "/bin/sh", "javascript:x", "https://a.example/\nb", ""}) {
        opener.Open(url);
    }
    EXPECT_THAT(opener.opened, testing::ElementsAre("https://a.example/?x=1;y", testing::StartsWith("mailto:")));
}

}  // namespace
}  // namespace platform
