// The records that keep files of their own beside the save file, on a disk that refuses them for a while.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "core/save/format/save_snapshot.h"
#include "core/save/record_files.h"
#include "core/save/save_controller.h"
#include "economy/daily/reward_records.h"
#include "economy/piggy_bank/piggy_bank_persistence.h"
#include "game/ad_rewards/watch_ads_manager.h"
#include "support/save_file.h"
#include "support/test_app.h"
#include "support/unwritable_folder.h"

namespace Varnholt {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each change writes 4242 into its file through the code that the game writes it with.
struct RecordKind {
    const char* name;
    const char* file;
    std::function<void()> change;
};

PowerUpData VideoCount() {
    PowerUpData record;
    record.powerUpName = "Extra";
    record.maxUses = 4242;
    return record;
}

const RecordKind kKinds[] = {
    {"daily ladder", "dailyrewards/dailyrewards_save.json",
     [] { DailyRewardsPersistence::SaveInstance({.lastReward = 1, .debugHours = 4242}); }},
    {"timed reward", "timedrewards/timedrewards_save.json",
     [] { TimedRewardsPersistence::SaveInstance({.timedRewardsTimeStr = "4242-01-01T00:00:00.0000000Z"}); }},
    {"piggy bank", "piggybank.json", [] { PiggyBankPersistence::Save({.coinsStored = 4242}); }},
    {"video counts", "powerup_data.json", [] { WatchAdsManager::RegisterPowerUp(VideoCount()); }},
};

struct Game : test::TestApp {
    Game() : TestApp({.onLaunch = [] { SaveController::Init(0); }}) {}

    std::string OnDisk(const RecordKind& kind) const { return data.Read(kind.file).value_or(""); }
    std::string AsRead(const RecordKind& kind) const {
        return RecordFiles::Shared()->Read(data.PathOf(kind.file)).value_or("");
    }
};

// The files that were kept aside, by name in the folder.
std::vector<std::string> KeptAside(const test::TempFolder& data) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
        const std::string name = std::filesystem::relative(file.path(), data.Path());
        if (name.find(".damaged") != std::string::npos || name.find(".replaced") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

std::string CopyInTheSave(const test::TempFolder& data, std::string_view file) {
    std::string text;
    test::EditRecordCopy(data, file, [&text](std::string& copy) { text = copy; });
    return text;
}

// A periodic save, with nothing marked: the held record alone makes it write.
void SaveLater() {
    SaveController::Save();
    SaveController::WaitForWrites();
}

TEST(RecordFiles, EachKindThatAFullDiskRefusedIsWrittenWithTheNextSave) {
    for (const RecordKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Game game;
        test::UnwritableFolder disk(game.data.Path(), test::UnwritableFolder::Kind::Full);
        kind.change();
        SaveLater();
        EXPECT_THAT(game.TakeErrors(), testing::Contains(HasSubstr("No space left on device")));
        EXPECT_THAT(game.AsRead(kind), HasSubstr("4242"));
        EXPECT_THAT(game.OnDisk(kind), Not(HasSubstr("4242")));

        disk.Free();
        SaveLater();
        EXPECT_THAT(game.OnDisk(kind), HasSubstr("4242"));
        EXPECT_FALSE(RecordFiles::Shared()->IsAnyFileBehindTheSave());
    }
}

// Refused by the disk after the save file that carries it, a record is safe there: its file is tried again with each
// save, which writes the save file no more for it and says so once.
TEST(RecordFiles, EachKindWhoseFileIsRefusedIsTriedAgainWithoutRewritingTheSave) {
    for (const RecordKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Game game;
        Device().files->SetWriteFault(
            [file = game.data.PathOf(kind.file)](auto, const std::string& path) { return path.starts_with(file); });
        kind.change();
        game.TakeLog();
        for (int save = 0; save < 3; ++save) SaveLater();
        EXPECT_EQ(std::ranges::count(game.TakeLog(), std::string("[Save Controller]: Game is saved!")), 1);
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("is not written yet")));
        EXPECT_THAT(game.AsRead(kind), HasSubstr("4242"));

        Device().files->SetWriteFault({});
        SaveLater();
        EXPECT_THAT(game.OnDisk(kind), HasSubstr("4242"));
        EXPECT_FALSE(RecordFiles::Shared()->IsAnyFileBehindTheSave());
    }
}

// The prize of a claim is in the save file: while that can't be written, the record of the claim must not be.
TEST(RecordFiles, EachKindWaitsForASaveFileThatTheDiskRefused) {
    for (const RecordKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Game game;
        Device().files->SetWriteFault([](auto, const std::string& path) { return path.ends_with("/save"); });
        SaveController::Save(/*forceSave=*/true, /*useThreads=*/false);
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("No space left on device")));
        kind.change();
        EXPECT_THAT(game.AsRead(kind), HasSubstr("4242"));
        EXPECT_THAT(game.OnDisk(kind), Not(HasSubstr("4242")));

        Device().files->SetWriteFault({});
        SaveLater();
        EXPECT_THAT(game.OnDisk(kind), HasSubstr("4242"));
    }
}

// A copy in the save that doesn't read as its record never takes the place of a file that does: the file stands, is
// not set aside, and the next save carries it in place of that copy, from which a lost file is then put back.
TEST(RecordFiles, ACopyThatDoesNotReadAsItsRecordNeverReplacesAFileThatDoes) {
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"its first { made z", [](std::string& text) { text[text.find('{')] = 'z'; }},
        {"empty", [](std::string& text) { text.clear(); }},
        {"cut short", [](std::string& text) { text.resize(text.size() / 2); }},
        {"20 MB long", [](std::string& text) { text.append(20 << 20, 'x'); }},
    };
    for (const RecordKind& kind : kKinds) {
        for (const auto& [name, damage] : damages) {
            SCOPED_TRACE(testing::Message() << kind.name << ", its copy " << name);
            Game game;
            kind.change();
            SaveLater();
            const std::string sound = game.OnDisk(kind);
            ASSERT_THAT(sound, HasSubstr("4242"));
            game.Shutdown();
            test::EditRecordCopy(game.data, kind.file, damage);
            game.Launch();
            EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("doesn't read as its record")));
            EXPECT_EQ(game.OnDisk(kind), sound);
            EXPECT_EQ(game.AsRead(kind), sound);
            EXPECT_THAT(KeptAside(game.data), testing::IsEmpty());

            SaveLater();
            EXPECT_EQ(CopyInTheSave(game.data, kind.file), sound);
            game.Shutdown();
            std::filesystem::remove(game.data.PathOf(kind.file));
            game.Launch();
            EXPECT_EQ(game.OnDisk(kind), sound);
        }
    }
}

// Day 1 taken, and its copy in the save changed by one bit, each bit in turn: whether that copy still reads or not,
// the ladder never loses the claim to a record that can't be read. A copy that reads is put back, and the file that it
// replaces is kept as NAME.replaced; one that doesn't leaves the file as it is.
TEST(RecordFiles, NoOneBitChangeOfTheDailyCopyLosesTheClaim) {
    const RecordKind& daily = kKinds[0];
    Game game;
    daily.change();
    SaveLater();
    game.Shutdown();
    const std::string save = game.data.Read("save").value();
    const std::string sound = game.data.Read(daily.file).value();
    const std::string replaced = std::string(daily.file) + ".replaced";
    int putBack = 0;
    for (std::size_t at = 0; at < sound.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(testing::Message() << "byte " << at << ", bit " << bit);
            game.data.Write("save", save);
            game.data.Write(daily.file, sound);
            std::filesystem::remove(game.data.PathOf(replaced));
            std::string changed = sound;
            changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
            test::EditRecordCopy(game.data, daily.file, [&changed](std::string& text) { text = changed; });
            changed = CopyInTheSave(game.data, daily.file);  // as a JSON text holds it: bad UTF-8 is replaced
            game.Launch();
            const std::string read = game.AsRead(daily);
            DailyRewardsPersistence::Load();
            EXPECT_THAT(game.TakeErrors(), testing::Each(HasSubstr("doesn't read as its record")));
            if (read == changed) {
                ++putBack;
                EXPECT_EQ(game.data.Read(replaced), sound);
            } else {
                EXPECT_EQ(read, sound);
                EXPECT_EQ(game.data.Read(replaced), std::nullopt);
            }
            game.Shutdown();
        }
    }
    EXPECT_GT(putBack, 0);  // the digits, which a bit turns into others
}

}  // namespace
}  // namespace Varnholt
