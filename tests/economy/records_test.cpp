// The records that keep files of their own beside the save file, on a disk that refuses them for a while.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/save/record_files.h"
#include "core/save/save_controller.h"
#include "economy/daily/reward_records.h"
#include "economy/piggy_bank/piggy_bank_persistence.h"
#include "game/ad_rewards/watch_ads_manager.h"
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
        EXPECT_FALSE(RecordFiles::Shared()->IsAnyHeld());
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
        EXPECT_FALSE(RecordFiles::Shared()->IsAnyHeld());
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

}  // namespace
}  // namespace Varnholt
