// The save controller, presets and the JSON store over real files: restarts, damage, failing disks and kills.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <future>

#include "core/save/format/nrbf_types.h"
#include "core/save/record_files.h"
#include "core/save/save_controller.h"
#include "core/save/save_presets.h"
#include "core/save/save_system.h"
#include "core/save/simple_saves.h"
#include "core/save/storage/save_wrapper.h"
#include "engine/base/time.h"
#include "engine/serial/json.h"
#include "support/fixtures.h"
#include "support/save_file.h"
#include "support/test_app.h"
#include "support/unwritable_folder.h"

namespace Varnholt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using WriteStep = platform::Files::WriteStep;

constexpr WriteStep kWriteSteps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename};
constexpr const char* kSavedLine = "[Save Controller]: Game is saved!";
constexpr const char* kRecord = "records/record.json";
// A record file that the game keeps, of a kind that any JSON reads as.
const RecordFiles::Kind kRecordKind{kRecord, engine::Json::Parse};
// How long a test waits for another thread before it fails.
constexpr std::chrono::seconds kPatience{20};

struct Progress : ISaveObject {
    static constexpr std::string_view FullName = "Varnholt.Framework.LevelSave";

    int MaxReachedLevelIndex = 0;
    std::vector<int> stars{1, 2};
    int flushes = 0;

    void Flush() override { ++flushes; }
};
BOOST_DESCRIBE_STRUCT(Progress, (), (MaxReachedLevelIndex, stars, flushes))

class Saves : public testing::Test {
protected:
    Saves() { SaveController::Init(5); }

    static Ref<SimpleIntSave> Coins() { return SaveController::GetSaveObject<SimpleIntSave>("coins"); }
    static void ChangeCoins(int amount) {
        Coins()->SetValue(amount);
        SaveController::MarkAsSaveIsRequired();
    }
    static int CoinsOnDisk() {
        return SaveController::GetGlobalSave().GetSaveObject<SimpleIntSave>(NameHash("coins")).Value();
    }

    void Relaunch(const std::optional<std::string>& saveFile = {}) {
        app.Shutdown();
        if (saveFile) app.data.Write("save", *saveFile);
        app.Launch();
        SaveController::Init(5);
    }

    // Saves from a child process, and returns how that ended.
    static int SaveInChild(int coins, const Action& sabotage) {
        const pid_t child = fork();
        if (child == 0) {
            sabotage();
            ChangeCoins(coins);
            SaveController::Save();
            SaveController::WaitForWrites();
            _exit(SaveController::IsSaveRequired() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    test::TestApp app{{.utcOffsetSeconds = 3600}};
};

TEST_F(Saves, ObjectsSurviveARestartAndUnfetchedEntriesAreCarriedOver) {
    const std::string fixture = test::ReadFixture("saves/player.bin");
    Relaunch(fixture);
    const Ref<Progress> progress = SaveController::GetSaveObject<Progress>();
    EXPECT_EQ(progress->MaxReachedLevelIndex, 3);
    EXPECT_THAT(progress->stars, ElementsAre(1, 2));
    EXPECT_EQ(SaveController::GetSaveObject<Progress>(), progress);
    EXPECT_THROW(SaveController::GetSaveObject<SimpleIntSave>(Progress::FullName), std::bad_cast);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleLongSave>("abc")->Value(), 0);  // stored without a text
    ChangeCoins(7);
    SaveController::UpdateTime(2);

    Relaunch();
    EXPECT_EQ(Coins()->Value(), 7);
    EXPECT_EQ(SaveController::GetSaveObject<Progress>()->flushes, 1);
    EXPECT_EQ(SaveController::GameTime(), 14.5f);
    const SaveSnapshot stored = SaveSnapshot::Decode(*app.data.Read("save"));
    EXPECT_EQ(stored.lastExitTime, std::uint64_t{2} << 62 | DateTime(2026, 3, 5, 13).Ticks());
    ASSERT_EQ(stored.entries.size(), 6u);
    EXPECT_EQ(*stored.entries[1].json, *SaveSnapshot::Decode(fixture).entries[1].json);
    EXPECT_EQ(*stored.entries[5].json, R"({"value":7})");
}

TEST_F(Saves, AreWrittenOnlyWhenRequiredByGameTimeAndOnLosingFocus) {
    app.Wait(6);
    app.SetForeground(false);
    app.SetForeground(true);
    SaveController::WaitForWrites();
    EXPECT_FALSE(app.data.Read("save"));

    ChangeCoins(1);
    Time::SetScale(0);
    app.Wait(6);
    EXPECT_EQ(CoinsOnDisk(), 0);
    Time::SetScale(1);
    app.Wait(5);
    EXPECT_EQ(CoinsOnDisk(), 1);

    ChangeCoins(2);
    app.SetForeground(false);
    EXPECT_EQ(CoinsOnDisk(), 2);
}

TEST_F(Saves, AClearStartIgnoresTheFileAndAnEarlyFetchIsAnError) {
    ChangeCoins(9);
    app.Restart();
    EXPECT_FALSE(Coins());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Save controller has not been initialized"));
    SaveController::Init(0, true);
    EXPECT_EQ(Coins()->Value(), 0);
    EXPECT_EQ(CoinsOnDisk(), 9);
}

TEST_F(Saves, TheNewestRecordWinsOnASlowDiskAndClosingWaitsForIt) {
    std::promise<void> diskWakes;
    Device().files->SetWriteFault([awake = diskWakes.get_future().share()](auto, const auto&) {
        awake.wait();
        return false;
    });
    for (int coins = 1; coins <= 50; ++coins) {
        ChangeCoins(coins);
        SaveController::Save();
    }
    Coins()->SetValue(-1);  // after the last flush, so no write may see it
    diskWakes.set_value();
    Relaunch();
    EXPECT_EQ(Coins()->Value(), 50);
}

TEST_F(Saves, AFailedWriteIsLoggedLeavesTheOldSaveAndIsTriedAgain) {
    int stored = 0;
    for (const WriteStep failing : kWriteSteps) {
        Device().files->SetWriteFault([failing](WriteStep step, const auto&) { return step == failing; });
        app.TakeLog();
        ChangeCoins(stored + 1);
        SaveController::Save();
        EXPECT_EQ(CoinsOnDisk(), stored);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("No space left")));
        EXPECT_THAT(app.TakeLog(), testing::Not(Contains(kSavedLine)));

        Device().files->SetWriteFault({});
        app.Wait(5.1);
        EXPECT_EQ(CoinsOnDisk(), ++stored);
        EXPECT_THAT(app.TakeLog(), Contains(kSavedLine));
    }
}

// A record changed after the save file was flushed may tell of a prize that this write of it lacks: it waits for the
// next write, and the disk is never given an older text of it than it has had.
TEST_F(Saves, ARecordChangedAsTheSaveFileIsWrittenWaitsForTheNextWrite) {
    RecordFiles& records = *RecordFiles::Shared();
    const std::string record = app.data.PathOf("record.json");
    // Shared, so that a writer still waiting when the test has failed finds them there.
    const auto diskWakes = std::make_shared<std::promise<void>>();
    const auto writeStarts = std::make_shared<std::promise<void>>();
    Device().files->SetWriteFault([writeStarts, awake = diskWakes->get_future().share(), isStarted = false](
                                      WriteStep, const std::string& path) mutable {
        if (path.ends_with("/save") && !std::exchange(isStarted, true)) {
            writeStarts->set_value();
            awake.wait_for(kPatience);
        }
        return false;
    });
    records.Write(record, "1");
    SaveController::Save();
    ASSERT_EQ(writeStarts->get_future().wait_for(kPatience), std::future_status::ready) << "the save was not written";
    records.Write(record, "2");
    diskWakes->set_value();
    SaveController::WaitForWrites();
    EXPECT_EQ(app.data.Read("record.json"), std::nullopt);
    EXPECT_EQ(records.Read(record), "2");

    SaveController::Save();
    SaveController::WaitForWrites();
    Device().files->SetWriteFault({});
    EXPECT_EQ(app.data.Read("record.json"), "2");
    EXPECT_FALSE(records.IsAnyFileBehindTheSave());
}

// The save file carries the latest text of each record file: a file that lags behind it, is missing or is damaged is
// put back from it at the next launch. A damaged one is kept aside, as any unreadable file is, and one that reads as
// NAME.replaced.
TEST_F(Saves, ARecordFileThatDiffersFromTheSavesCopyIsPutBackAtLoad) {
    const std::string newest = R"({"day": 2})";
    const std::string damaged = std::string(kRecord) + ".damaged";
    const std::string replaced = std::string(kRecord) + ".replaced";
    const std::pair<const char*, std::optional<std::string>> onDisk[] = {
        {"missing", std::nullopt},
        {"lagging", R"({"day": 1})"},
        {"cut short", R"({"da)"},
        {"zeros", std::string(newest.size(), '\0')},
    };
    for (const auto& [name, bytes] : onDisk) {
        SCOPED_TRACE(name);
        RecordFiles::Shared()->Write(kRecord, newest);
        ASSERT_TRUE(SaveController::SaveAndWait());
        ASSERT_EQ(app.data.Read(kRecord), newest);
        std::filesystem::remove(app.data.PathOf(kRecord));
        std::filesystem::remove(app.data.PathOf(damaged));
        std::filesystem::remove(app.data.PathOf(replaced));
        if (bytes) app.data.Write(kRecord, *bytes);
        Relaunch();
        EXPECT_EQ(app.data.Read(kRecord), newest);
        EXPECT_EQ(RecordFiles::Shared()->Read(kRecord), newest);
        EXPECT_FALSE(RecordFiles::Shared()->IsAnyFileBehindTheSave());
        const bool isDamaged = bytes && !engine::Json::TryParse(*bytes);
        EXPECT_EQ(app.data.Read(damaged), isDamaged ? bytes : std::nullopt);
        EXPECT_EQ(app.data.Read(replaced), bytes && !isDamaged ? bytes : std::nullopt);
    }
}

// A damaged or forged save may name any file: only the record files that the game keeps are put back from it.
TEST_F(Saves, TheCopiesPutBackNoFileButTheRecordsThatTheGameKeeps) {
    RecordFiles::Shared()->Write(kRecord, "1");
    ChangeCoins(3);
    ASSERT_TRUE(SaveController::SaveAndWait());
    const std::string saved = app.data.Read("save").value();
    app.Shutdown();
    app.data.Write("preferences.json", "{}");
    test::EditRecordCopies(app.data, [](test::Copies& copies) {
        for (const char* file : {"save", "records/../save", "preferences.json", "records/other.json", "new/file.json",
                                 "../outside.json", "/etc/mirefell.json"}) {
            copies.push_back({.file = file, .text = "{}"});
        }
        copies.push_back({.file = "preferences.json", .deleted = true});
    });
    app.Launch();
    SaveController::Init(5);
    EXPECT_EQ(app.TakeErrors().size(), 8u);
    EXPECT_EQ(Coins()->Value(), 3);
    EXPECT_EQ(app.data.Read(kRecord), "1");
    EXPECT_EQ(app.data.Read("preferences.json"), "{}");
    for (const char* file : {"records/other.json", "new/file.json", "../outside.json"}) {
        EXPECT_FALSE(std::filesystem::exists(app.data.PathOf(file))) << file;
    }
    EXPECT_FALSE(std::filesystem::exists("/etc/mirefell.json"));
    ASSERT_TRUE(SaveController::SaveAndWait());
    EXPECT_EQ(CoinsOnDisk(), 3);
    EXPECT_THAT(app.data.Read("save").value(), testing::Not(HasSubstr("other.json")));
}

// The copies go first in the file, so that a file cut short which keeps a prize keeps the record that it was taken.
// Entries are found by name: a save written with the copies last reads the same, and is written with them first.
TEST_F(Saves, TheCopiesComeFirstSoThatACutThatKeepsAnEntryKeepsThem) {
    ChangeCoins(1);
    ASSERT_TRUE(SaveController::SaveAndWait());  // the coins have their place before there is any record
    RecordFiles::Shared()->Write(kRecord, R"({"day": 1})");
    ChangeCoins(2);
    SaveController::GetSaveObject<Progress>()->MaxReachedLevelIndex = 5;
    ASSERT_TRUE(SaveController::SaveAndWait());
    const std::string bytes = app.data.Read("save").value();
    const std::int32_t copies = NameHash(RecordFilesSave::FullName);
    EXPECT_EQ(SaveSnapshot::Decode(bytes).entries.front().hash, copies);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        try {
            const SaveSnapshot cut = SaveSnapshot::Salvage(bytes.substr(0, at));
            EXPECT_EQ(cut.entries.front().hash, copies) << at;
            EXPECT_THAT(*cut.entries.front().json, HasSubstr(R"({\"day\": 1})")) << at;
        } catch (const nrbf::FormatError&) {
            // nothing was kept
        }
    }

    SaveSnapshot copiesLast = SaveSnapshot::Decode(bytes);
    std::ranges::rotate(copiesLast.entries, copiesLast.entries.begin() + 1);
    ASSERT_NE(copiesLast.entries.front().hash, copies);
    std::filesystem::remove(app.data.PathOf(kRecord));
    Relaunch(copiesLast.Encode());
    EXPECT_EQ(app.data.Read(kRecord), R"({"day": 1})");
    EXPECT_EQ(Coins()->Value(), 2);
    EXPECT_EQ(SaveController::GetSaveObject<Progress>()->MaxReachedLevelIndex, 5);
    ASSERT_TRUE(SaveController::SaveAndWait());
    EXPECT_EQ(SaveSnapshot::Decode(app.data.Read("save").value()).entries.front().hash, copies);
}

// A record set aside keeps its latest text under the new name, and its own file has only what a save has carried: a
// kill before the next save finds there what the save file says.
TEST_F(Saves, ARecordSetAsideWritesNothingAtItsOwnPathBeforeASaveCarriesIt) {
    RecordFiles& records = *RecordFiles::Shared();
    records.Write(kRecord, "1");
    ASSERT_TRUE(SaveController::SaveAndWait());
    Device().files->SetWriteFault([](WriteStep, const std::string& path) { return path.ends_with("/save"); });
    records.Write(kRecord, "2");  // held: the disk refuses the save file
    SaveController::Save(true, false);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("No space left on device")));
    Device().files->SetWriteFault({});
    EXPECT_EQ(records.SetAside(kRecord), app.data.PathOf(std::string(kRecord) + ".damaged"));
    EXPECT_EQ(app.data.Read(std::string(kRecord) + ".damaged"), "2");
    EXPECT_EQ(app.data.Read(kRecord), "1");
    EXPECT_EQ(records.Read(kRecord), std::nullopt);

    ASSERT_TRUE(SaveController::SaveAndWait());
    EXPECT_EQ(app.data.Read(kRecord), std::nullopt);
}

// A kill after the save file is written and before the record's own file is: the next launch writes the record, and
// the save that it goes with is there.
TEST_F(Saves, AKillBetweenTheSaveFileAndARecordFileLosesNeither) {
    RecordFiles::Shared()->Write(kRecord, "1");
    ChangeCoins(1);
    SaveController::Save(true, false);  // the parent must have no writer thread when it forks
    ASSERT_EQ(app.data.Read(kRecord), "1");

    const auto dieAtTheRecord = [](WriteStep, const std::string& path) {
        return path.ends_with("record.json") && raise(SIGKILL);
    };
    const int status = SaveInChild(2, [&] {
        Device().files->SetWriteFault(dieAtTheRecord);
        RecordFiles::Shared()->Write(kRecord, "2");
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(CoinsOnDisk(), 2);
    EXPECT_EQ(app.data.Read(kRecord), "1");

    Relaunch();
    EXPECT_EQ(Coins()->Value(), 2);
    EXPECT_EQ(app.data.Read(kRecord), "2");
}

// What the save's copies leave alone, and the deleted record that they don't bring back.
TEST_F(Saves, ADeletedRecordIsNotPutBackAndANewerOrUncopiedFileStands) {
    RecordFiles::Shared()->Write(kRecord, "1");
    ASSERT_TRUE(SaveController::SaveAndWait());
    EXPECT_TRUE(RecordFiles::Shared()->Delete(kRecord));
    EXPECT_EQ(RecordFiles::Shared()->Read(kRecord), std::nullopt);
    EXPECT_FALSE(RecordFiles::Shared()->Exists(kRecord));
    EXPECT_FALSE(RecordFiles::Shared()->Delete(kRecord));
    ASSERT_TRUE(SaveController::SaveAndWait());
    EXPECT_EQ(app.data.Read(kRecord), std::nullopt);
    app.data.Write(kRecord, "1");  // as a kill before the file went would leave it
    Relaunch();
    EXPECT_EQ(app.data.Read(kRecord), std::nullopt);
    EXPECT_EQ(RecordFiles::Shared()->Read(kRecord), std::nullopt);

    // Written before the save is loaded, a record goes to its file at once and is newer than the save's copy.
    RecordFiles::Shared()->Write(kRecord, "2");
    ASSERT_TRUE(SaveController::SaveAndWait());
    app.Shutdown();
    app.Launch();
    EXPECT_TRUE(RecordFiles::Shared()->Write(kRecord, "3"));
    SaveController::Init(5);
    EXPECT_EQ(RecordFiles::Shared()->Read(kRecord), "3");
    ASSERT_TRUE(SaveController::SaveAndWait());
    Relaunch();
    EXPECT_EQ(app.data.Read(kRecord), "3");

    // A save from before the copies leaves every record file as it is.
    app.data.Write("other.json", "mine");
    Relaunch(test::ReadFixture("saves/player.bin"));
    EXPECT_EQ(app.data.Read("other.json"), "mine");
    EXPECT_EQ(app.data.Read(kRecord), "3");
}

// Asked before a payment, whether its order could be kept: on a real full disk and a real read-only folder.
TEST_F(Saves, AWriteWaitedForSaysWhetherTheDiskTakesItNow) {
    using Kind = test::UnwritableFolder::Kind;
    for (const Kind kind : {Kind::Full, Kind::ReadOnly}) {
        SCOPED_TRACE(kind == Kind::Full ? "full" : "read-only");
        ChangeCoins(1);
        ASSERT_TRUE(SaveController::SaveAndWait());
        test::UnwritableFolder folder(app.data.Path(), kind);
        ChangeCoins(2);
        EXPECT_FALSE(SaveController::SaveAndWait());
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(kind == Kind::Full ? "No space left" : "Read-only")));
        EXPECT_EQ(CoinsOnDisk(), 1);
        EXPECT_TRUE(SaveController::IsSaveRequired());

        folder.Free();
        EXPECT_TRUE(SaveController::SaveAndWait());
        EXPECT_EQ(CoinsOnDisk(), 2);
    }
}

// The system's limit on file sizes stops the write after an exact number of bytes.
TEST_F(Saves, AKillOrAFullDiskAtAnyPointOfAWriteLeavesAWholeSave) {
    ChangeCoins(1);
    SaveController::Save(true, false);  // the parent must have no writer thread when it forks
    const std::string before = *app.data.Read("save");
    const auto wasKilled = [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; };

    for (const WriteStep fatal : kWriteSteps) {
        const auto dieThere = [fatal](WriteStep step, const auto&) { return step == fatal && raise(SIGKILL); };
        EXPECT_TRUE(wasKilled(SaveInChild(2, [&] { Device().files->SetWriteFault(dieThere); })));
        EXPECT_EQ(app.data.Read("save"), before);
    }
    for (rlim_t bytes = 0; bytes < before.size(); bytes += 13) {
        const auto limitThen = [bytes](sighandler_t onOverflow) {
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, onOverflow);
        };
        EXPECT_TRUE(wasKilled(SaveInChild(2, [&] { limitThen([](int) { raise(SIGKILL); }); })));
        EXPECT_EQ(WEXITSTATUS(SaveInChild(2, [&] { limitThen(SIG_IGN); })), 1);
        ASSERT_EQ(app.data.Read("save"), before) << bytes;
    }
    EXPECT_EQ(SaveInChild(2, [] {}), 0);
    EXPECT_EQ(CoinsOnDisk(), 2);
}

TEST_F(Saves, ADamagedFileIsSetAsideAndNeverOverAnEarlierOne) {
    for (const std::string damage : {"first", "second"}) {
        Relaunch(damage);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("unreadable")));
        EXPECT_EQ(Coins()->Value(), 0);
        ChangeCoins(5);
        EXPECT_EQ(app.data.Read("save.damaged"), "first");
    }
    EXPECT_EQ(app.data.Read("save.damaged.2"), "second");
}

TEST_F(Saves, ADamagedEntryCostsOnlyWhatCannotBeReadAndACopyIsKept) {
    const auto entry = [](std::string_view name, const char* json) {
        return SaveSnapshot::Entry{NameHash(name), std::make_shared<std::string>(json)};
    };
    const std::string file = SaveSnapshot{{entry("coins", R"({"value":8})"), entry("cut", R"({"value":)"),
                                           entry("misfit", R"({"stars":[5,"x"],"MaxReachedLevelIndex":4})")}}
                                 .Encode();
    Relaunch(file);
    EXPECT_EQ(SaveController::Damage(), SaveSnapshot::Damage::None);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("cut")->Value(), 0);
    EXPECT_EQ(SaveController::Damage(), SaveSnapshot::Damage::PartRead);  // which the player is told of
    const Ref<Progress> misfit = SaveController::GetSaveObject<Progress>("misfit");
    EXPECT_EQ(misfit->MaxReachedLevelIndex, 4);
    EXPECT_THAT(misfit->stars, ElementsAre(1, 2));
    EXPECT_EQ(app.TakeErrors().size(), 2u);
    EXPECT_EQ(app.data.Read("save.damaged"), file);
    EXPECT_FALSE(app.data.Read("save.damaged.2"));
    EXPECT_EQ(CoinsOnDisk(), 8);

    Relaunch();
    SaveController::GetSaveObject<SimpleIntSave>("cut");  // mended, so without an error
    EXPECT_EQ(SaveController::Damage(), SaveSnapshot::Damage::None);
}

// Each case is a file cut short, or with zeros over its end, or with a letter changed in a member's name, between two
// launches; a file is written as its entries are, first to last. Only an entry read whole is kept: the others start
// afresh, as a new player's. A file lists its entries twice, in the record's array and in its working list, so the
// array's name changed leaves them; the entries share the first one's member names, so a change there leaves none.
TEST_F(Saves, ADamagedFileKeepsTheEntriesReadWholeAndACopyUntilItIsWrittenWhole) {
    const auto entry = [](std::string_view name, const char* json) {
        return SaveSnapshot::Entry{NameHash(name), std::make_shared<std::string>(json)};
    };
    const std::string sound = SaveSnapshot{
        {entry("coins", R"({"value":8})"), entry(Progress::FullName, R"({"MaxReachedLevelIndex":4})"),
         entry("orders",
               R"({"value":3})")}}.Encode();
    const auto within = [&sound](std::string_view text) { return sound.find(text) + text.size() / 2; };
    const auto zerosFrom = [&sound](std::size_t at) { return sound.substr(0, at) + std::string(sound.size() - at, 0); };
    const auto renamed = [&sound](std::string_view member, std::string_view as) {
        std::string file = sound;
        return file.replace(file.find(member), member.size(), as);
    };
    using enum SaveSnapshot::Damage;
    const struct {
        const char* name;
        std::string file;
        int coins, level, orders;
        SaveSnapshot::Damage damage;
    } cases[] = {
        {"its last byte cut", sound.substr(0, sound.size() - 1), 8, 4, 3, PartRead},
        {"40 bytes cut", sound.substr(0, sound.size() - 40), 8, 4, 3, PartRead},
        {"cut in the last entry", sound.substr(0, within(R"({"value":3})")), 8, 4, 0, PartRead},
        {"cut in the second entry", sound.substr(0, within("MaxReachedLevelIndex")), 8, 0, 0, PartRead},
        {"zeros from the last entry on", zerosFrom(within(R"({"value":3})")), 8, 4, 0, PartRead},
        {"saveObjects renamed", renamed("saveObjects", "saveObjectz"), 8, 4, 3, PartRead},
        {"json renamed", renamed("json", "jsoN"), 0, 0, 0, Unread},
        {"cut in the first entry", sound.substr(0, within(R"({"value":8})")), 0, 0, 0, Unread},
        {"zeros", zerosFrom(0), 0, 0, 0, Unread},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        std::filesystem::remove(app.data.PathOf("save.damaged"));
        Relaunch(damage.file);
        EXPECT_EQ(Coins()->Value(), damage.coins);
        EXPECT_EQ(SaveController::GetSaveObject<Progress>()->MaxReachedLevelIndex, damage.level);
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("orders")->Value(), damage.orders);
        EXPECT_EQ(SaveController::Damage(), damage.damage);
        EXPECT_FALSE(app.TakeErrors().empty());
        EXPECT_EQ(app.data.Read("save.damaged"), damage.file);
        // A file that still serves stays in place until a whole one replaces it, so a crash before that loses no more.
        EXPECT_EQ(app.data.Read("save"), damage.damage == PartRead ? std::optional(damage.file) : std::nullopt);

        EXPECT_TRUE(SaveController::IsSaveRequired());
        SaveController::Save();
        Relaunch();
        EXPECT_EQ(SaveController::Damage(), None);
        EXPECT_EQ(Coins()->Value(), damage.coins);
        EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("orders")->Value(), damage.orders);
        EXPECT_FALSE(app.data.Read("save.damaged.2"));
    }
}

TEST_F(Saves, PresetsAreFoundByIdAndStayInTheirFolder) {
    const std::string path = SavePresets::GetPresetPath("a.meta.b", "Levels");
    SaveController::PresetsSave(path);
    SavePresets::SetId("a.meta.b", "Levels", "kept");
    SavePresets::SetId("orphan", "Levels", "stale");
    EXPECT_EQ(SavePresets::GetPresetPathById("kept"), path);
    EXPECT_TRUE(SavePresets::IsSaveExistById("kept"));
    EXPECT_FALSE(SavePresets::IsSaveExistById("stale"));
    EXPECT_FALSE(app.data.Read("SavePresets/Levels/orphan.meta"));

    SavePresets::RemoveSaveById("kept");
    EXPECT_FALSE(SavePresets::IsSaveExist("a.meta.b", "Levels"));
    EXPECT_EQ(SavePresets::GetPresetPathById("kept"), "");
    EXPECT_THROW(SavePresets::RemoveSave("save", ".."), platform::FileError);
    EXPECT_THROW(SavePresets::SetId("../../../x", "Levels", "id"), platform::FileError);
}

struct Score {
    int best = 1;
    int added = 2;
};
BOOST_DESCRIBE_STRUCT(Score, (), (best, added))

TEST(JsonStore, CreatesMissingFilesAndReportsBadOnes) {
    test::TestApp app;
    EXPECT_EQ(SaveSystem::LoadOrCreate("score", Score{5})->best, 5);
    EXPECT_EQ(SaveSystem::LoadOrCreate("score", Score{6})->best, 5);
    SaveSystem::Delete("score");
    EXPECT_FALSE(SaveSystem::Exists("score"));

    app.data.Write("old.json", R"({"best":9,"gone":0})");
    EXPECT_EQ(ToJson(SaveSystem::LoadOrCreate("old", Score{7, 7})), R"({"best":9,"added":2})");
    app.data.Write("empty.json", "");
    EXPECT_FALSE(SaveSystem::LoadOrCreate("empty", Score{}));
    app.data.Write("cut.json", "{");
    EXPECT_THROW(SaveSystem::LoadOrCreate("cut", Score{}), JsonError);
    EXPECT_THROW(SaveSystem::Save(Score{}, "../outside"), platform::FileError);
}

TEST(JsonStore, AsynchronousCallsKeepTheirOrderAndFailTheirTasks) {
    test::TestApp app;
    app.data.Write("cut.json", "{");
    const auto created = SaveSystem::LoadOrCreateAsync("score", Score{3});
    for (int best = 4; best <= 9; ++best) SaveSystem::SaveAsync(Score{best}, "score");
    const auto loaded = SaveSystem::LoadOrCreateAsync("score", Score{});
    const auto damaged = SaveSystem::LoadOrCreateAsync("cut", Score{});
    const auto refused = SaveSystem::SaveAsync(Score{}, "../outside");
    EXPECT_EQ(SaveSystem::LoadOrCreate("score", Score{})->best, 9);
    EXPECT_FALSE(created.IsCompleted());  // completion waits for a frame

    app.Step();
    EXPECT_EQ(created.Result()->best, 3);
    EXPECT_EQ(loaded.Result()->best, 9);
    EXPECT_THROW(damaged.Result(), JsonError);
    EXPECT_TRUE(refused.IsFaulted());

    SaveSystem::SaveAsync(Score{10}, "score", false);
    app.Shutdown();
    EXPECT_EQ(app.data.Read("score.json"), R"({"best":10,"added":2})");
}

TEST(BrowserSave, OutsideABrowserAWriteIsNotReportedAsStored) {
    EXPECT_FALSE(WebGLSaveWrapper().Save({}, "save"));
}

}  // namespace
}  // namespace Varnholt
