/*
 * Builds a test's play out of single commands. Send is the one way to the game, and Do throws
 * unless its reply says ok, so State, the waits and the taps work alike on GameApp and on
 * PlaytestProcess. WaitFor looks at the state first and then lets simulated time run with a "wait"
 * command, and the other waits and TapButton hand it their condition. Looking has an effect too:
 * State turns each logged error into a test failure.
 */
#include "support/player.h"

#include <gtest/gtest.h>

#include "scenes/build_list.h"

// Stands in Json's own namespace, where GoogleTest finds it by argument-dependent lookup, so a
// failed comparison shows the JSON text.
void engine::PrintTo(const Json& json, std::ostream* out) {
    *out << json.ToString();
}

namespace test {
namespace {

using engine::Json;

// Null when it cannot be reached.
Json ButtonIn(const Json& state, std::string_view name) {
    for (const Json& button : state["buttons"].Items()) {
        if (button["name"] == name) return button;
    }
    return {};
}

TestOptions StartingTheGame(TestOptions options) {
    // The caller's hook is copied into the new one before the assignment replaces it, and it runs
    // first, before the game starts.
    options.onLaunch = [before = options.onLaunch] {
        if (before) before();
        Varnholt::StartGame();
    };
    return options;
}

std::vector<std::string> AfterDefaults(const TempFolder& data, std::vector<std::string> arguments) {
    // In front, so that a caller's own "--seed" or "--now" comes after the default one.
    arguments.insert(arguments.begin(), {"--data-dir", data.Path(), "--seed", "1", "--now", "2026-03-05T12:00:00Z"});
    return arguments;
}

}  // namespace

Json Player::Do(std::string_view command) {
    Json reply = Send(command);
    if (reply["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", command, reply.ToString()));
    return reply;
}

Json Player::State() {
    Json state = Do("state");
    // ADD_FAILURE marks the test as failed but goes on, so the caller still gets the state.
    for (const Json& error : state["errors"].Items()) ADD_FAILURE() << "Error in the log: " << error.AsText();
    return state;
}

bool Player::HasButton(std::string_view name) {
    return !ButtonIn(State(), name).IsNull();
}

bool Player::HasText(std::string_view part) {
    const Json state = State();
    for (const Json& text : state["texts"].Items()) {
        if (text.AsText().find(part) != std::string::npos) return true;
    }
    return false;
}

Json Player::WaitFor(const std::function<bool(const Json&)>& isReached, double limitSeconds) {
    constexpr double kInterval = 0.1;
    // The condition is tried before the limit, so even a limit of 0 gets one look. The default of
    // 20 means about 200 waits.
    for (double waited = 0;; waited += kInterval) {
        Json state = State();
        if (isReached(state)) return state;
        if (waited >= limitSeconds) throw std::runtime_error("Waited in vain; the state is " + state.ToString());
        Do(fmt::format("wait {}", kInterval));
    }
}

std::string Player::WaitForError(std::string_view text, double limitSeconds) {
    constexpr double kInterval = 0.1;
    std::string errors;
    for (double waited = 0;; waited += kInterval) {
        // Do and not State, which would fail the test on the very error that is awaited.
        const Json state = Do("state");
        for (const Json& error : state["errors"].Items()) errors += error.AsText() + "\n";
        if (errors.find(text) != std::string::npos) return errors;
        if (waited >= limitSeconds) throw std::runtime_error("No such error came; the errors were:\n" + errors);
        Do(fmt::format("wait {}", kInterval));
    }
}

Json Player::WaitForScene(std::string_view name) {
    return WaitFor([name](const Json& state) { return state["scene"] == name; });
}

Json Player::WaitForButton(std::string_view name) {
    return WaitFor([name](const Json& state) { return !ButtonIn(state, name).IsNull(); });
}

void Player::TapButton(std::string_view name) {
    constexpr int kRestingDrift = 4;  // pixels between two looks; some buttons bob for ever
    Json earlier;
    // Two looks in a row must both find the button. From (100, 50) to (103, 51) is a drift of 4
    // and counts as rest; to (105, 50) is 5 and does not. A button that vanishes in between starts
    // the comparison afresh.
    WaitFor([&](const Json& state) {
        const Json now = ButtonIn(state, name);
        const Json before = std::exchange(earlier, now);
        if (now.IsNull() || before.IsNull()) return false;
        const auto drift = [&](const char* axis) { return std::abs(now[axis].AsInt() - before[axis].AsInt()); };
        return drift("x") + drift("y") <= kRestingDrift;
    });
    Do(fmt::format("tap-button {}", name));
}

GameApp::GameApp(TestOptions options) : TestApp(StartingTheGame(std::move(options))) {}

PlaytestProcess::PlaytestProcess(const TempFolder& data, std::vector<std::string> arguments)
    : Process("playtest", AfterDefaults(data, std::move(arguments))) {}

Json PlaytestProcess::Send(std::string_view command) {
    // One line out and one line back: a reply belongs to its command by order alone, so no other
    // line may be read in between.
    WriteLine(command);
    const std::optional<std::string> reply = ReadLine();
    if (!reply) throw std::runtime_error("playtest has ended:\n" + StandardError());
    return Json::Parse(*reply);
}

}  // namespace test
