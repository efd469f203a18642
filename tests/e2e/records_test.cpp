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

// The next launch, on the day of the claim: Day 1 is neither offered nor paid, and the coins are as they were. A
// record file that can't be put back yet says so first.
void ExpectDayOneTaken(const TempFolder& data, std::int64_t coins, std::string_view error = {}) {
    // The home screen, or the ladder's panel, which opens by itself where a day is due.
    PlaytestProcess game(data, {"--now", "2026-03-05T13:00:00Z"});
    if (!error.empty()) game.WaitForError(error);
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
// (its folder refused it, or was a link to a folder elsewhere, through which the game writes nothing, and the game was
// quit normally) or was damaged after, a launch on the same day puts the record back, offers no Day 1 and pays nothing
// again.
TEST(DailyClaim, IsPaidOnceWhateverBecomesOfItsFile) {
    const std::string_view record = kDailyRecordFile;
    enum class Folder { Writable, ReadOnly, LinkOutside };
    const struct {
        const char* name;
        Folder folder;
        std::function<void(const TempFolder&)> damage;
    } cases[] = {
        {"its folder read-only", Folder::ReadOnly, {}},
        {"its folder a link to one outside", Folder::LinkOutside, {}},
        {"cut short", Folder::Writable,
         [record](const TempFolder& data) {
             const std::string text = data.Read(record).value();
             data.Write(record, text.substr(0, text.size() - 12));
         }},
        {"filled with zeros", Folder::Writable,
         [record](const TempFolder& data) { data.Write(record, std::string(data.Read(record).value().size(), '\0')); }},
    };
    for (const auto& [name, kind, damage] : cases) {
        SCOPED_TRACE(name);
        const TempFolder data;
        const TempFolder outside;
        SaveAtLevel(data, 4);
        std::filesystem::remove(data.PathOf(record));
        std::optional<UnwritableFolder> folder;
        if (kind == Folder::ReadOnly) folder.emplace(data.PathOf("dailyrewards"), UnwritableFolder::Kind::ReadOnly);
        if (kind == Folder::LinkOutside) {
            std::filesystem::remove_all(data.PathOf("dailyrewards"));
            data.Link("dailyrewards", outside.Path());
        }
        std::int64_t coins = 0;
        {
            PlaytestProcess game(data);
            game.WaitForButton("DailyClaim");
            coins = Coins(game);
            game.TapButton("DailyClaim");
            game.Do("wait 1");
            const std::string errors = game.Send("state")["errors"].ToString();
            if (kind == Folder::ReadOnly) {
                EXPECT_THAT(errors, HasSubstr("Read-only file system"));
            } else if (kind == Folder::LinkOutside) {
                EXPECT_THAT(errors, HasSubstr("dailyrewards is a link"));
            }
            Claim(game);
            EXPECT_EQ(Coins(game), coins + 50);
            ASSERT_EQ(game.Finish(), 0);
        }
        if (kind == Folder::ReadOnly) {
            EXPECT_FALSE(std::filesystem::exists(data.PathOf(record)));
            folder->Free();
        } else if (damage) {
            damage(data);
        }
        ExpectDayOneTaken(data, coins + 50, kind == Folder::LinkOutside ? "dailyrewards is a link" : "");
        EXPECT_THAT(Contents(outside.Path()), testing::IsEmpty());
    }
}

// Taps the button where it shows within a while, keeping the errors logged meanwhile: a write that a link refuses is
// logged, as these tests want.
void TapIfShown(Player& game, std::string_view button, std::string& errors) {
    for (double waited = 0; waited < 10; waited += 0.5) {
        const engine::Json state = game.Do("state");
        for (const engine::Json& error : state["errors"].Items()) errors += error.AsText() + "\n";
        if (std::ranges::any_of(state["buttons"].Items(),
                                [button](const auto& shown) { return shown["name"] == button; })) {
            game.Do("wait 2");                                            // until it has come to rest
            game.Send(std::string("tap-button ") + std::string(button));  // gone meanwhile, it is not tapped
            return;
        }
        game.Do("wait 0.5");
    }
}

// A link planted in the data folder at a name that the game writes, to a file or a folder outside it, is never written
// through by a launch, a daily claim, a level won and a quit: a draft's goes, and one where a record or its folder
// should be refuses the write, as a folder that refuses it does, and stays. The file outside holds a save, so that the
// game reads one through a link at `save`.
TEST(DataFolder, NoWriteGoesThroughALinkPlantedInIt) {
    const std::string daily(kDailyRecordFile);
    const std::string timed = "timedrewards/timedrewards_save.json";
    const std::vector<std::string> asides = {"save.damaged", "preferences.json.damaged", daily + ".damaged",
                                             daily + ".replaced"};
    const struct {
        const char* name;
        std::vector<std::string> planted;
        const char* refusal;               // the error that says so; none where the game plays as ever
        std::vector<std::string> staying;  // links that the game must leave as they are, or move only
        std::vector<std::string> targets = {"file", "folder"};
    } cases[] = {
        {"the drafts",
         {"save.tmp", "preferences.json.tmp", "powerup_data.json.tmp", "piggybank.json.tmp", daily + ".tmp",
          timed + ".tmp"},
         nullptr,
         {}},
        {"the save", {"save"}, "save is a link", {"save"}, {"file"}},
        {"the save, unreadable as a folder", {"save"}, "save is unreadable", {"save.damaged"}, {"folder"}},
        {"the records and their folders",
         {"preferences.json", "powerup_data.json", "piggybank.json", "dailyrewards", "timedrewards"},
         "dailyrewards is a link",
         {"dailyrewards", "timedrewards"}},
        {"the records in their folders", {daily, timed}, "", {}},
        {"the names of what is set aside", asides, "", {}},
    };
    for (const auto& [name, planted, refusal, staying, targets] : cases) {
        for (const std::string& target : targets) {
            SCOPED_TRACE(std::string(name) + " to a " + target);
            const TempFolder data;
            const TempFolder outside;
            SaveAtLevel(data, 4);
            std::filesystem::remove(data.PathOf(daily));
            outside.Write("file", data.Read("save").value());
            outside.Write("folder/theirs", "theirs");
            if (planted == asides) {  // each is set aside as the game starts
                const std::string save = data.Read("save").value();
                data.Write("save", save.substr(0, save.size() - 10));
                data.Write("preferences.json", "{");
                data.Write(daily, "zeros");
            }
            std::filesystem::create_directories(data.PathOf("timedrewards"));
            for (const std::string& at : planted) {
                std::filesystem::remove_all(data.PathOf(at));
                data.Link(at, outside.PathOf(target));
            }
            const auto before = Contents(outside.Path());
            std::int64_t coins = 0;
            std::string errors;
            {
                PlaytestProcess game(data);
                if (!refusal) {
                    game.WaitForButton("DailyClaim");
                    coins = Coins(game);
                    game.TapButton("DailyClaim");
                    Claim(game);
                    EXPECT_EQ(Coins(game), coins + 50);
                    WaitForHome(game);
                    TapIntoLevel(game, "Play");
                    SolveBoard(game);
                    GoToNextLevel(game);
                    game.Do("wait 6");
                    coins = Coins(game);  // the level's coins too
                } else {
                    for (const char* button : {"Close", "DailyClaim", "Claim", "Play"})
                        TapIfShown(game, button, errors);
                    game.Do("wait 6");
                    const engine::Json last = game.Do("state");
                    for (const engine::Json& error : last["errors"].Items()) errors += error.AsText();
                }
                EXPECT_EQ(game.Finish(), 0);
            }
            EXPECT_EQ(Contents(outside.Path()), before);
            const auto isOwnFile = [&data](const std::string& at) {
                return std::filesystem::is_regular_file(std::filesystem::symlink_status(data.PathOf(at)));
            };
            if (!refusal) {
                for (const std::string& at : planted) EXPECT_FALSE(isOwnFile(at)) << at;
                for (const std::string& file :
                     {std::string("save"), std::string("preferences.json"), std::string("powerup_data.json"), daily}) {
                    EXPECT_TRUE(isOwnFile(file)) << file;
                }
                ExpectDayOneTaken(data, coins);
            } else {
                EXPECT_THAT(errors, HasSubstr(refusal));
            }
            for (const std::string& at : staying) {
                EXPECT_EQ(std::filesystem::read_symlink(data.PathOf(at)), outside.PathOf(target)) << at;
            }
            if (planted == asides) {  // beside the links, under the next free names
                for (const std::string& at : {asides[0], asides[1], asides[2]}) EXPECT_TRUE(isOwnFile(at + ".2")) << at;
            }
        }
    }
}

// A data folder that --data-dir names through a link, as a home folder on another disk is, plays as any other.
TEST(DataFolder, ReachedThroughALinkPlaysAsAnyOther) {
    const TempFolder data;
    const TempFolder links;
    SaveAtLevel(data, 4);
    std::filesystem::remove(data.PathOf(kDailyRecordFile));
    links.Link("data", data.Path());
    std::int64_t coins = 0;
    {
        PlaytestProcess game(data, {"--data-dir", links.PathOf("data")});
        game.WaitForButton("DailyClaim");
        coins = Coins(game) + 50;
        game.TapButton("DailyClaim");
        Claim(game);
        EXPECT_EQ(Coins(game), coins);
        ASSERT_EQ(game.Finish(), 0);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data.PathOf(kDailyRecordFile))));
    ExpectDayOneTaken(data, coins);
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
