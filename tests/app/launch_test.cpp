// The two programs as a shell sees them.
#include <gmock/gmock.h>

#include <csignal>

#include "support/player.h"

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
        {{"--data-dir", files.Write("file", "") + "/below"}, 1, "cannot create the folder"},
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
    EXPECT_THAT(second.StandardError(), HasSubstr("already running"));

    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(PlaytestProcess(data).Finish(), 0);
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
