// Whatever the game reads may be spoiled. It says so or makes do, and never crashes, hangs or throws.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/remote_config/remote_config_handler.h"
#include "core/save/format/save_snapshot.h"
#include "engine/app/settings.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "reliability/data_folder.h"
#include "reliability/instant_http.h"
#include "reliability/monkey.h"
#include "reliability/mutator.h"
#include "reliability/patient_player.h"
#include "support/payment_sandbox.h"
#include "support/puzzle.h"
#include "support/shopping.h"

namespace {

using namespace Varnholt;
using namespace test;
using testing::HasSubstr;

// Damages one kind of input at a time with seeded dice, lets a monkey play on it, and then checks
// that the game either names what is wrong or can still be played. Each test takes its batch
// number as parameter and passes it to ForEachSeed, which runs the body with one seed after
// another. The seed feeds both the dice and the game, and Show prints the spoiled input before it
// is used, so a failure can be traced to its cause. Complaints are expected in these runs, while
// the run that makes the sound save forbids them.
constexpr double kLoadingSeconds = 6;
constexpr int kActions = 60;
constexpr double kTwoDays = 48 * 3600;

// The bytes are printed as a JSON string, which escapes control characters and keeps each input on
// one line. Flushing at once matters because a crash right afterwards would lose buffered output.
void Show(std::string_view name, const std::string& bytes) {
    constexpr std::size_t kLongest = 1500;
    fmt::print("{}: {}\n", name, Json(bytes.substr(0, kLongest)).ToString());
    std::fflush(stdout);
}

// Waits out the loading and then makes random moves that lean towards the buttons named here. It
// checks nothing itself; the callers follow it with their own checks.
void PlayAWhile(WatchedGame& game, Dice& dice) {
    game.Do(fmt::format("wait {}", kLoadingSeconds));
    Monkey monkey(game, dice);
    monkey.favourites = {"Play", "Next", "Daily", "Piggy", "Claim", "Lives", "PU:"};
    monkey.Play(kActions);
}

class BadInput : public testing::TestWithParam<int> {};

// The player's files

// Of a player who has been everywhere, and has left in the middle of a level.
FolderContents PlayedFolder() {
    // Errors are forbidden because this run supplies the sound files, and a complaint here would
    // blur what the spoiled ones cause.
    WatchedGame game({.levels = FirstLevels().Path()}, Errors::Forbidden);
    SaveAtLevel(game.app.data, 11);
    FindALevelAndWinIt(game);
    TapIntoLevel(game, "Next");
    ClearArrows(game, 2);
    for (const char* button : {"Settings", "Sound", "Menu", "ConfirmQuit"}) game.TapButton(button);
    WaitForHome(game);
    for (const char* button : {"Theme", "Theme:White", "ApplyTheme"}) game.TapButton(button);
    game.Do("wait 1");
    // The folder is read only after an orderly shutdown, so that it holds what the game writes on
    // its way out.
    game.app.Shutdown();
    return ReadFolder(game.app.data);
}

// Changes the JSON inside about three in ten entries and encodes the save again. The container
// stays valid, so the damage gets past decoding to the code that reads the single entries, which
// random bytes in the whole file would seldom do.
void SpoilEntries(std::string& save, Dice& dice) {
    SaveSnapshot snapshot = SaveSnapshot::Decode(save);
    for (SaveSnapshot::Entry& entry : snapshot.entries) {
        if (!entry.json || !dice.Chance(0.3)) continue;
        // The text of an entry is shared and const, so a changed copy takes its place.
        entry.json = std::make_shared<const std::string>(Mutate(*entry.json, dice));
        Show("entry", *entry.json);
    }
    save = snapshot.Encode();
}

// The save has its own format and every other file is JSON. Only a runtime_error counts as
// unreadable; another kind of exception goes on to the test and fails it.
bool IsReadable(const std::string& name, const std::string& bytes) {
    if (name != "save") return Json::TryParse(bytes).has_value();
    try {
        SaveSnapshot::Decode(bytes);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST_P(BadInput, InThePlayersFilesLeavesAGameThatCanBeWon) {
    // Made once per batch, as it takes a whole played game. Each seed spoils its own copy.
    const FolderContents sound = PlayedFolder();
    ForEachSeed(GetParam(), Scaled(12), [&sound](std::uint32_t seed) {
        Dice dice(seed, 2);
        FolderContents files = sound;
        for (auto& [name, bytes] : files) {
            if (name == "save" && dice.Chance(0.85)) {
                SpoilEntries(bytes, dice);
            } else if (name == "save" || dice.Chance(0.6)) {
                bytes = Mutate(bytes, dice);
                Show(name, bytes);
            }
        }

        WatchedGame game({.levels = FirstLevels().Path(), .seed = seed}, Errors::Expected);
        FillFolder(game.app.data, files);
        // The restart comes as a power cut, so the first run gets no orderly shutdown in which to
        // save over the files just planted.
        game.Restart(dice.Chance(0.5) ? 0 : kTwoDays, /*isPowerCut=*/true);  // the preferences are read at launch
        PlayAWhile(game, dice);
        FindALevelAndWinIt(game);

        for (const auto& [name, bytes] : files) {
            // Empty files and those that can still be read need no backup. Any other must be found
            // next to the original, byte for byte, which is why the planted contents are kept
            // until now.
            if (bytes.empty() || IsReadable(name, bytes)) continue;
            EXPECT_EQ(game.app.data.Read(name + ".damaged"), bytes) << name << " was not kept";
        }
    });
}

// Levels

TEST_P(BadInput, InALevelIsRefusedByNameOrCanBePlayed) {
    ForEachSeed(GetParam(), Scaled(20), [](std::uint32_t seed) {
        Dice dice(seed, 3);
        // Declared before the game so that the folder is removed only after the game has ended.
        const TempFolder levels;
        const std::string text =
            Mutate(*FirstLevels().Read(fmt::format("level_{:03}.json", dice.Between(1, 36))), dice);
        Show("level", text);
        // The spoiled level comes first by name, and a sound one stands beside it, so there is
        // something to win even if the first is refused.
        levels.Write("a_spoiled.json", text);
        levels.Write("b_sound.json", *FirstLevels().Read("level_002.json"));

        const std::string_view condition = Pick(dice, std::array{"Star", "Moves", "Time"});
        WatchedGame game({.settings = fmt::format(R"({{"game": {{"GameConstrain": "{}"}}}})", condition),
                          .levels = levels.Path(),
                          .seed = seed},
                         Errors::Expected);
        PlayAWhile(game, dice);
        const std::string complaints = game.TakeComplaints();
        // Silence is accepted only for text that is still JSON. This return ends the current seed,
        // not the test. In the other cases the complaint must name the file, and the game must
        // still be winnable.
        if (complaints.empty() && Json::TryParse(text)) return;
        EXPECT_THAT(complaints, HasSubstr("a_spoiled.json"));
        FindALevelAndWinIt(game);
    });
}

// Settings and remote configuration

TEST_P(BadInput, InTheSettingsEndsTheGameWithTheReasonOrIsPlayedWith) {
    const std::vector<std::string> paths =
        platform::ListFiles(platform::ProgramFolder() + "/../assets/settings", ".json");
    ForEachSeed(GetParam(), Scaled(30), [&paths](std::uint32_t seed) {
        Dice dice(seed, 4);
        const std::filesystem::path path = Pick(dice, paths);
        // MutateValues is used here instead of Mutate because the result has to parse: this test
        // is about wrong values, not broken syntax.
        const Json section = Json::Parse(MutateValues(*platform::ReadFile(path), dice));
        // The section is named after its file, and the same name is looked for in the failure
        // below.
        const std::string settings = Json::Object({{path.stem().native(), section}}).ToString();
        Show("settings", settings);

        WatchedGame game({.settings = settings, .levels = FirstLevels().Path(), .seed = seed}, Errors::Expected);
        SaveAtLevel(game.app.data, 11);
        try {
            PlayAWhile(game, dice);
        } catch (const std::runtime_error&) {
            // An exception is a proper end only if the application has recorded a failure.
            // Otherwise it is thrown on and fails the test.
            if (!Application::Failure()) throw;
            EXPECT_THAT(*Application::Failure(), HasSubstr(path.stem().native()));
        }
    });
}

TEST_P(BadInput, InTheRemoteConfigurationLeavesAGameThatCanBeWon) {
    constexpr const char* kSound = R"({
        "ads": {"minLevel": 2, "intDelay": 30, "intSDelay": 40, "intFSDelay": 40, "useBanner": true},
        "lives": {"maxCount": 4, "resetTime": 600, "currency": "Coins", "price": 150},
        "currencies": {"defaultCount": [{"Coins": 300}]},
        "iaps": {"price": [{"mirefell.gold_small": 1.49}, {"mirefell.gold_big": 5.99}]}})";
    ForEachSeed(GetParam(), Scaled(12), [](std::uint32_t seed) {
        Dice dice(seed, 5);
        const std::string config = Mutate(kSound, dice);
        Show("configuration", config);

        WatchedGame game({.levels = FirstLevels().Path(), .seed = seed}, Errors::Expected);
        SaveAtLevel(game.app.data, 4);
        // One step lets the first scene appear, since the handler is looked up in it. The
        // configuration must be in place before PlayAWhile waits for the loading.
        game.app.Step();
        Scenes::FindFirst<RemoteConfigDebugHandler>()->debugConfig = config;
        PlayAWhile(game, dice);
        FindALevelAndWinIt(game);
    });
}

// Payment replies

void SpoilReply(platform::HttpResponse& reply, Dice& dice) {
    // The three draws are independent, so a reply can carry several faults at once. About 0.92 *
    // 0.96 * 0.5 = 44% of replies pass untouched.
    if (dice.Chance(0.08)) reply.status = Pick(dice, std::array{0, 204, 302, 404, 500});
    if (dice.Chance(0.04)) reply.outcome = platform::HttpOutcome::TimedOut;
    if (dice.Chance(0.5)) reply.body = Mutate(reply.body, dice);
    Show("reply", reply.body);
}

// A product whose payment was left pending is not sold again, so this buys the first coins on sale.
void TryToPay(WatchedGame& game, Dice& dice) {
    constexpr std::array kCoins{"Buy:GoldSmall", "Buy:GoldMedium",  "Buy:GoldBig",
                                "Buy:GoldBig1",  "Buy:GoldExtraBg", "Buy:GoldMega"};
    game.TapButton("Store");
    game.Do("wait 1");
    const auto onSale = std::ranges::find_if(kCoins, [&game](const char* button) { return game.HasButton(button); });
    // With nothing left on sale the store simply stays open, and the caller's GoHome leaves it.
    if (onSale == kCoins.end()) return;
    game.TapButton(*onSale);
    const std::string_view channel = Pick(dice, std::array{"paypal", "cash_app", "credit_card"});
    if (channel == "credit_card") FillInCard(game, "4111111111111111");
    game.TapButton(channel == "credit_card" ? "OnConfirm" : channel);
    game.Do("wait 2");
    // Send is used and its answer ignored, because with a spoiled reply there may be no page and
    // so no such button.
    game.Send(dice.Chance(0.7) ? "tap-button Pay" : "tap-button Decline");  // if a page has come
    for (const char* command : {"wait 2", "focus off", "focus on", "wait 2"}) game.Do(command);
}

TEST_P(BadInput, FromThePaymentServerLeavesAWayBack) {
    using enum sandbox::Scenario;
    // The lambda captures nothing and can still call GetParam, which is static. Even batches use
    // the pay centre and odd ones do not, so both ways need at least two batches.
    ForEachSeed(GetParam(), Scaled(4), [](std::uint32_t seed) {
        Dice dice(seed, 6);
        PaymentSandbox server;
        const std::string backEnd = fmt::format(R"({{"payment": {{"isPayCenter": {}, "isOpenMessageEncrypt": {}}}}})",
                                                GetParam() % 2 == 0, dice.Chance(0.3));
        WatchedGame game({.settings = server.Settings(backEnd), .levels = FirstLevels().Path(), .seed = seed},
                         Errors::Expected);
        // The request really goes to the sandbox, and its reply is spoiled on the way back. The
        // dice are captured by reference and must outlive the game, so they are declared first.
        game.app.Http().responder = [&dice](const platform::HttpRequest& request) {
            platform::HttpResponse reply = FetchNow(request);
            SpoilReply(reply, dice);
            return reply;
        };
        SaveAtLevel(game.app.data, 4);
        GoHome(game);
        for (int payment = 0; payment < Scaled(10); ++payment) {
            // Page is listed twice to make it twice as likely as any other scenario.
            server.Expect(Pick(dice, std::array{Page, Page, Complete, Declined, Browser, WaitForm, RiskControl}));
            TryToPay(game, dice);
            // This is the actual check: whatever the payment ended in, the player must be able to
            // get home, and the next round starts from there.
            GoHome(game);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Batch, BadInput, testing::Range(0, Scaled(4)));

}  // namespace
