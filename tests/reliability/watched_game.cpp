/*
 * Stands between a player and the game, so that each successful look at the state is also a check.
 * Send passes commands on, and for a state reply it goes through the error lines first and the
 * amounts second. Listeners on the game's events catch an ending that comes twice in one scene.
 * Such a breach is only recorded as a test failure at first, and the next look at the state turns
 * it into an exception that ends the run. The listeners are added at construction and again after
 * each restart.
 */
#include "reliability/watched_game.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/events/game_controller_events.h"
#include "core/save/save_controller.h"
#include "engine/scene/scenes.h"
#include "engine/serial/json.h"
#include "platform/files.h"
#include "shell/transition/scene_transition_manager.h"

namespace test {
namespace {

using engine::Json;

constexpr std::size_t kActionsKept = 60;
constexpr std::size_t kFirstLevelCount = 40;
constexpr const char* kBundleTooDear = "Not have enoght coin";  // the one error line that ordinary play can cause

void Require(bool holds, std::string_view what, const Json& state) {
    if (!holds) throw std::runtime_error(fmt::format("{}; the state is {}", what, state.ToString()));
}

bool IsNegative(const Json& amount) {
    return amount.IsNumber() && amount.AsInt() < 0;
}

}  // namespace

WatchedGame::WatchedGame(TestOptions options, Errors errors) : app(std::move(options)), errors(errors) {
    WatchEvents();
}

WatchedGame::~WatchedGame() {
    // Taken before Shutdown, so that the check below sees only the lines that come after the
    // failure was reported.
    if (engine::Application::IsRunning() && engine::Application::Failure())
        app.TakeErrors();  // it has given its reason
    app.Shutdown();
    CheckLog(engine::ToJsonValue(app.TakeErrors()));
    // While an exception unwinds the stack the test may not count as failed yet, so the exception
    // count is asked too. Otherwise the actions that led to a throw would not be printed.
    if (std::uncaught_exceptions() == 0 && !testing::Test::HasFailure()) return;
    for (const std::string& action : lastActions) fmt::print("  {}\n", action);
}

Json WatchedGame::Send(std::string_view command) {
    // Looks at the state are left out, as they would push the real actions out of the short list.
    if (command != "state") Note(std::string(command));
    Json reply = app.Send(command);
    if (command != "state" || reply["ok"] != true) return reply;

    // The log comes first, so an error line in this very reply ends the run at the next check. The
    // lines are then emptied, which keeps them out of the state printed by Require.
    CheckLog(reply["errors"]);
    reply.Set("errors", Json::Array());
    Require(!testing::Test::HasFailure(), "The run ends here", reply);
    CheckAmounts(reply);
    return reply;
}

void WatchedGame::Note(std::string action) {
    if (std::getenv("MIREFELL_TEST_LOG")) fmt::print(stderr, "> {}\n", action);
    lastActions.push_back(std::move(action));
    if (lastActions.size() > kActionsKept) lastActions.pop_front();
}

void WatchedGame::Restart(double secondsAway, bool isPowerCut) {
    Note(fmt::format("{} for {} s", isPowerCut ? "power cut" : "closed", secondsAway));
    if (isPowerCut) {
        Varnholt::SaveController::WaitForWrites();  // or the outcome would depend on the disk's speed
        app.Kill();
        // Only a power cut lowers this floor. After an ordinary close, a level below the highest
        // one seen still counts as lost progress.
        highestLevel = 0;
    }
    app.Restart(secondsAway);
    // Relies on the restart having dropped the earlier listeners: two of a kind would report one
    // ending as two.
    WatchEvents();
}

std::string WatchedGame::TakeComplaints() {
    return std::exchange(complaints, {});
}

// However the taps fall, one visit to a level has one ending.
void WatchedGame::WatchEvents() {
    using Varnholt::GameControllerEvents;
    engine::Scenes::OnLoaded.Add([this](const std::string&, engine::LoadSceneMode) { eventsOfScene.clear(); });
    GameControllerEvents::OnLevelWin.AddListener([this] { CountOncePerScene("The level was won"); });
    GameControllerEvents::OnLevelComplete.AddListener([this](int, int) { CountOncePerScene("The win was paid"); });
    GameControllerEvents::OnLevelFailed.AddListener([this] { CountOncePerScene("A life was taken"); });
    Varnholt::SceneTransitionManager::BeforeLoad.Add([this](const std::string&) { CountOncePerScene("It was left"); });
}

void WatchedGame::CountOncePerScene(std::string event) {
    // The set refuses a text it already holds, so the second event of a kind before the next scene
    // load is the one that fails.
    if (!eventsOfScene.insert(event).second) ADD_FAILURE() << event << " twice in one scene";
}

void WatchedGame::CheckLog(const Json& lines) {
    for (const Json& line : lines.Items()) {
        if (line == kBundleTooDear) continue;
        // Kept even when errors are expected, so that TakeComplaints can hand them over. A line
        // that starts with "Exception" fails the test in both modes.
        complaints += line.AsText() + "\n";
        if (errors == Errors::Forbidden || line.AsText().starts_with("Exception")) ADD_FAILURE() << line.AsText();
    }
}

void WatchedGame::CheckAmounts(const Json& state) {
    Require(!IsNegative(state["coins"]), "The coins are below zero", state);
    Require(!IsNegative(state["lives"]), "The lives are below zero", state);
    for (const Json::Member& stock : state["powerUps"].Members()) {
        Require(!IsNegative(stock.value), "A power-up's stock is below zero", state);
    }
    if (state["scene"] != "Game" || errors == Errors::Expected) return;  // a spoiled setting may ask for a fresh start
    // With 12 as the highest level seen, 12 and 13 pass and 11 throws.
    Require(state["level"].AsInt() >= highestLevel, "A level that was won has come back", state);
    highestLevel = state["level"].AsInt();
}

const TempFolder& FirstLevels() {
    static const TempFolder folder;
    // The folder is filled by the first call and then shared for the rest of the process.
    if (!platform::ListFiles(folder.Path(), ".json").empty()) return folder;
    const std::vector<std::string> paths =
        platform::ListFiles(platform::ProgramFolder() + "/../assets/levels", ".json");
    // Needs at least kFirstLevelCount level files, as first() may not reach past the end.
    for (const std::string& path : std::span(paths).first(kFirstLevelCount)) {
        folder.Write(path.substr(path.rfind('/') + 1), platform::ReadFile(path).value());
    }
    return folder;
}

}  // namespace test
