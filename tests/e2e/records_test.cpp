// Records that a full disk refused, through the playtest program: each reaches the disk once there is room again.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/puzzle.h"
#include "support/shopping.h"
#include "support/unwritable_folder.h"

namespace {

using namespace test;
using testing::HasSubstr;
using testing::Not;

std::int64_t Coins(Player& game) {
    return game.State()["coins"].AsInt();
}

// The next launch, on the day of the claim: Day 1 is neither offered nor paid, and the coins are as they were.
void ExpectDayOneTaken(const TempFolder& data, std::int64_t coins) {
    // The home screen, or the ladder's panel, which opens by itself where a day is due.
    PlaytestProcess game(data, {"--now", "2026-03-05T13:00:00Z"});
    const engine::Json first = game.WaitFor([](const engine::Json& state) {
        return std::ranges::any_of(state["buttons"].Items(), [](const engine::Json& button) {
            return button["name"] == "DailyClaim" || button["name"] == "Play";
        });
    });
    EXPECT_THAT(first["buttons"].ToString(), Not(HasSubstr("DailyClaim")));
    EXPECT_EQ(first["coins"], coins);
    game.TapButton("Daily");
    game.WaitForButton("Close");
    EXPECT_FALSE(game.HasButton("DailyClaim"));
    EXPECT_TRUE(game.HasText("Come back in 22:5")) << game.State()["texts"].ToString();
    EXPECT_EQ(game.Finish(), 0);
}

// Day 1's coins reach the save file once room is made; the record that Day 1 was taken must follow them there, or
// the next launch offers Day 1 again and pays it twice.
TEST(FullDisk, ADailyClaimIsWrittenOnceThereIsRoomAndPaysOnce) {
    const TempFolder data;
    SaveAtLevel(data, 4);
    std::filesystem::remove(data.PathOf(kDailyRecordFile));
    std::int64_t coins = 0;
    std::optional<UnwritableFolder> disk;  // freed, it holds what was written meanwhile until the test ends
    {
        PlaytestProcess game(data);
        game.WaitForButton("DailyClaim");
        coins = Coins(game);
        disk.emplace(data.Path(), UnwritableFolder::Kind::Full);
        game.TapButton("DailyClaim");
        game.Do("wait 1");
        EXPECT_THAT(game.Send("state")["errors"].ToString(), HasSubstr("No space left on device"));

        disk->Free();
        Claim(game);
        EXPECT_EQ(Coins(game), coins + 50);
        game.Do("wait 6");  // a periodic save
        ASSERT_EQ(game.Finish(), 0);
    }
    ExpectDayOneTaken(data, coins + 50);
}

// The save file carries the record of Day 1's claim with its coins: whether the record's own file could not be written
// (its folder refused it, and the game was quit normally) or was damaged after, a launch on the same day puts the
// record back, offers no Day 1 and pays nothing again.
TEST(DailyClaim, IsPaidOnceWhateverBecomesOfItsFile) {
    const std::string_view record = kDailyRecordFile;
    const struct {
        const char* name;
        bool isFolderReadOnly;
        std::function<void(const TempFolder&)> damage;
    } cases[] = {
        {"its folder read-only", true, {}},
        {"cut short", false,
         [record](const TempFolder& data) {
             const std::string text = data.Read(record).value();
             data.Write(record, text.substr(0, text.size() - 12));
         }},
        {"filled with zeros", false,
         [record](const TempFolder& data) { data.Write(record, std::string(data.Read(record).value().size(), '\0')); }},
    };
    for (const auto& [name, isFolderReadOnly, damage] : cases) {
        SCOPED_TRACE(name);
        const TempFolder data;
        SaveAtLevel(data, 4);
        std::filesystem::remove(data.PathOf(record));
        std::optional<UnwritableFolder> folder;
        if (isFolderReadOnly) folder.emplace(data.PathOf("dailyrewards"), UnwritableFolder::Kind::ReadOnly);
        std::int64_t coins = 0;
        {
            PlaytestProcess game(data);
            game.WaitForButton("DailyClaim");
            coins = Coins(game);
            game.TapButton("DailyClaim");
            game.Do("wait 1");
            const std::string errors = game.Send("state")["errors"].ToString();
            if (isFolderReadOnly) {
                EXPECT_THAT(errors, HasSubstr("Read-only file system"));
            }
            Claim(game);
            EXPECT_EQ(Coins(game), coins + 50);
            ASSERT_EQ(game.Finish(), 0);
        }
        if (folder) {
            EXPECT_FALSE(std::filesystem::exists(data.PathOf(record)));
            folder->Free();
        } else {
            damage(data);
        }
        ExpectDayOneTaken(data, coins + 50);
    }
}

}  // namespace
