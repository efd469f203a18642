// Records that a full disk refused, through the playtest program: each reaches the disk once there is room again.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/puzzle.h"
#include "support/save_file.h"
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

// Day 1 claimed while its folder refused the record, so that the save file alone says it was taken.
std::int64_t ClaimDayOneIntoTheSaveAlone(const TempFolder& data) {
    SaveAtLevel(data, 4);
    std::filesystem::remove(data.PathOf(kDailyRecordFile));
    UnwritableFolder folder(data.PathOf("dailyrewards"), UnwritableFolder::Kind::ReadOnly);
    PlaytestProcess game(data);
    game.WaitForButton("DailyClaim");
    const std::int64_t coins = Coins(game);
    game.TapButton("DailyClaim");
    game.WaitForError("Read-only file system");
    Claim(game);
    EXPECT_EQ(Coins(game), coins + 50);
    EXPECT_EQ(game.Finish(), 0);
    return coins + 50;
}

// A copy of the record in the save that its damage reached is no reason to doubt a whole file: the file stands, and
// Day 1 is not offered again. A save cut short keeps Day 1's coins only with the copy that says it was taken, since
// the copies come first in the file: whatever a cut keeps, Day 1 is paid once in all.
TEST(DailyClaim, IsPaidOnceWhateverBecomesOfItsCopyInTheSave) {
    {
        SCOPED_TRACE("the copy's first { made z");
        const TempFolder data;
        SaveAtLevel(data, 4);
        std::filesystem::remove(data.PathOf(kDailyRecordFile));
        std::int64_t coins = 0;
        {
            PlaytestProcess game(data);
            game.WaitForButton("DailyClaim");
            coins = Coins(game) + 50;
            game.TapButton("DailyClaim");
            Claim(game);
            ASSERT_EQ(game.Finish(), 0);
        }
        const std::string record = data.Read(kDailyRecordFile).value();
        EditRecordCopy(data, kDailyRecordFile, [](std::string& text) { text[text.find('{')] = 'z'; });
        {
            PlaytestProcess game(data, {"--now", "2026-03-05T13:00:00Z"});
            game.WaitForError("doesn't read as its record");
            ASSERT_EQ(game.Finish(), 0);
        }
        EXPECT_EQ(data.Read(kDailyRecordFile), record);
        ExpectDayOneTaken(data, coins);
    }
    const struct {
        const char* name;
        std::ptrdiff_t from;  // the cut's place from the start of the copies' text
    } cuts[] = {{"50 bytes before the copy", -50}, {"50 bytes after it", 50}};
    for (const auto& [name, from] : cuts) {
        SCOPED_TRACE(testing::Message() << "the save cut " << name);
        const TempFolder data;
        const std::int64_t coins = ClaimDayOneIntoTheSaveAlone(data);
        const std::string save = data.Read("save").value();
        const Span copies = EntryIn(save, "Varnholt.Framework.RecordFilesSave");
        data.Write("save", save.substr(0, (from < 0 ? copies.begin : copies.end) + from));

        PlaytestProcess game(data, {"--now", "2026-03-05T13:00:00Z"});
        game.WaitForError("/save is");
        // Told of once, over whatever the first scene shows.
        game.WaitFor([](const engine::Json& state) {
            return state["texts"].ToString().find("Save damaged") != std::string::npos;
        });
        game.TapButton("Close");
        game.Do("wait 1");
        const engine::Json first = game.WaitFor([](const engine::Json& state) {
            return state["scene"] == "Game" || std::ranges::any_of(state["buttons"].Items(), [](const auto& button) {
                       return button["name"] == "DailyClaim" || button["name"] == "Play";
                   });
        });
        if (game.HasButton("DailyClaim")) {
            EXPECT_LT(first["coins"].AsInt(), coins);
            game.TapButton("DailyClaim");
            Claim(game);
        }
        EXPECT_LE(Coins(game), coins);
        EXPECT_EQ(game.Finish(), 0);
    }
}

}  // namespace
