// The two programs as a shell sees them.
#include <gmock/gmock.h>

#include <csignal>

#include "support/player.h"
#include "support/unwritable_folder.h"

namespace {

using engine::Json;
using test::PlaytestProcess;
using test::Process;
using test::TempFolder;
using testing::HasSubstr;

TEST(Launch, BadInputGetsAMessageAndAnExitCode) {
    const TempFolder data;
    const TempFolder files;
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"--config"}, 2, "--config needs a value"},
        {{"--size", "540"}, 2, "--size"},
        {{"--size=0x960"}, 2, "--size"},
        {{"--config", files.PathOf("none.json")}, 1, "none.json does not exist"},
        {{"--config", files.Write("cut.json", "{\"game\":")}, 1, "cut.json: parse error at line 1"},
        {{"--levels", files.PathOf("nowhere")}, 1, "nowhere"},
        {{"--data-dir", files.Write("file", "") + "/below"}, 1, "Choose a folder that can be written to"},
    };
    for (const char* program : {"mirefell", "playtest"}) {
        for (auto [arguments, exitCode, message] : cases) {
            arguments.insert(arguments.begin(), {"--data-dir", data.Path()});
            Process process(program, arguments, {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"});
            EXPECT_EQ(process.Finish(), exitCode) << program << ": " << message;
            EXPECT_THAT(process.StandardError(), HasSubstr(message));
        }
    }
    EXPECT_THAT(platform::ListFiles(data.Path(), ""), testing::IsEmpty());
}

TEST(Launch, TheGameSaysWhenThereIsNoDisplay) {
    const TempFolder data;
    Process game("mirefell", {"--data-dir", data.Path()}, {"-uDISPLAY", "SDL_VIDEODRIVER=x11"});
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_THAT(game.StandardError(), HasSubstr("no display"));
}

TEST(Launch, ASecondInstanceIsRefusedUntilTheFirstHasEnded) {
    const TempFolder data;
    PlaytestProcess first(data);
    first.Do("wait 0");
    Process second("mirefell", {"--data-dir", data.Path()});
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.StandardError(), HasSubstr("The game is already running on this data folder."));

    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(PlaytestProcess(data).Finish(), 0);
}

// Where there is no display for a message box, a game that can't start says why in one line of standard error, and
// ends with status 1 at once: nothing waits for a player to dismiss anything. A refused data folder is told as a player
// reads it: what to do, then the folder, and the system's word for it last.
TEST(Launch, WithoutADisplayAGameThatCannotStartSaysWhyInOneLineAndEnds) {
    const TempFolder inUse;
    PlaytestProcess first(inUse);
    first.Do("wait 0");
    const TempFolder readOnly;
    const test::UnwritableFolder refusing(readOnly.Path(), test::UnwritableFolder::Kind::ReadOnly);
    const TempFolder data;
    const std::vector<std::string> offscreen{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    const struct {
        std::string folder;
        std::vector<std::string> environment;
        std::string reason;
    } cases[] = {
        {readOnly.Path(), offscreen,
         "The game can't save its progress here. Choose a folder that can be written to, with --data-dir. Folder: " +
             readOnly.Path() + " (Read-only file system)"},
        {inUse.Path(), offscreen,
         "The game is already running on this data folder. Close its other window, then start it again. Folder: " +
             inUse.Path()},
        {data.Path(), {"SDL_VIDEODRIVER=x11"}, "no display"},
    };
    for (const auto& [folder, environment, reason] : cases) {
        Process game("mirefell", {"--data-dir", folder}, environment);
        ASSERT_TRUE(game.EndsWithin(std::chrono::seconds(30))) << reason << ": it waits";
        EXPECT_EQ(game.Wait(), 1) << reason;
        const std::string error = game.StandardError();
        EXPECT_THAT(error, testing::StartsWith("mirefell: "));
        EXPECT_THAT(error, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
        EXPECT_TRUE(error.ends_with('\n')) << error;
    }
}

TEST(Launch, SignalsCloseInGoodOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder data;
        PlaytestProcess playtest(data);
        playtest.Do("wait 0");
        playtest.WriteLine("wait 1000000000");
        playtest.Signal(signal);
        EXPECT_EQ(playtest.Wait(), 0);
    }
}

TEST(Playtest, AnswersEveryLineAndOutlivesBadOnes) {
    const TempFolder data;
    PlaytestProcess playtest(data);
    for (const char* command : {"dance", "", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1 x", "tap-cell 0 0",
                                "tap-button Nothing", "type x", "focus maybe", "screenshot /dev/null/x.png"}) {
        const Json reply = playtest.Send(command);
        EXPECT_EQ(reply["ok"], Json(false)) << command;
        EXPECT_TRUE(reply["error"].IsText()) << command;
    }
    EXPECT_EQ(playtest.State()["scene"], Json("Init"));
    playtest.Do("screenshot " + data.PathOf("a shot.png"));
    EXPECT_EQ(platform::DecodePicture(data.Read("a shot.png").value()).value().height, 960);
    playtest.Do("quit");
    EXPECT_EQ(playtest.Wait(), 0);
    EXPECT_EQ(playtest.ReadLine(), std::nullopt);
}

}  // namespace
