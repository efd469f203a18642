// How a program reports that it can't run, seen from inside: what goes to standard error, the exit code, and what
// reaches a player who sees no terminal.
#include "app/command_line.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

std::vector<std::string> shown;  // the reasons given to the program's failure box

// A wrong command line is the caller's to mend: it gets the usage and status 2, and no box. A failure to run gets its
// reason, status 1 and the box.
TEST(Program, OnlyAFailureToRunReachesTheFailureBoxAndAWrongCommandLineGetsTheUsage) {
    const app::Program program{.name = "mirefell",
                               .showFailure = [](const std::string& reason) { shown.push_back(reason); }};
    const struct {
        std::vector<const char*> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"--size", "0x0"}, 2, "\"0x0\" is no valid WIDTHxHEIGHT for --size"},
        {{"--data-dir"}, 2, "--data-dir needs a value"},
        {{"--data-dir", "here"}, 1, "it fails"},
    };
    for (const auto& [arguments, exitCode, message] : cases) {
        SCOPED_TRACE(message);
        shown.clear();
        std::vector<char*> argv{const_cast<char*>("mirefell")};
        for (const char* argument : arguments) argv.push_back(const_cast<char*>(argument));
        testing::internal::CaptureStderr();
        const int result = program.Run(static_cast<int>(argv.size()), argv.data(),
                                       [](const app::CommandLine&) { throw std::runtime_error("it fails"); });
        const std::string error = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, exitCode);
        EXPECT_THAT(error, testing::StartsWith("mirefell: " + message));
        if (exitCode == 2) {
            EXPECT_THAT(error, HasSubstr(program.Usage()));
            EXPECT_THAT(shown, testing::IsEmpty());
        } else {
            EXPECT_EQ(error, "mirefell: " + message + "\n");
            EXPECT_THAT(shown, testing::ElementsAre(message));
        }
    }
}

}  // namespace
