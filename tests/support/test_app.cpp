/*
 * Runs the application for one test and carries the device clock across launches: Shutdown stores
 * the time, and the next Launch starts from it.
 */
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace test {

TestApp::TestApp(TestOptions options)
    : Simulation(std::getenv("MIREFELL_TEST_LOG") != nullptr), options(std::move(options)) {
    Launch();
}

TestApp::~TestApp() {
    // Comes first, so that errors logged while shutting down are reported too.
    Shutdown();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void TestApp::Restart(double secondsAway) {
    Shutdown();
    Launch(secondsAway);
}

void TestApp::Shutdown() {
    // Where nothing runs any more, the time stored earlier stays.
    if (engine::Application::IsRunning()) unixMicroseconds = Clock().UnixMicroseconds();
    Simulation::Shutdown();
}

void TestApp::Launch(double secondsAway) {
    engine::ApplicationOptions application{options.seed, {{"the test's settings", options.settings}}};
    if (!options.levels.empty()) application.assetFolders.emplace_back("levels", options.levels);
    Simulation::Launch({data.Path(), options.size, unixMicroseconds}, application);
    // After Restart(60) the application starts at the stored time, and the minute passes while it
    // is running.
    Clock().Advance(secondsAway);
    Clock().SetUtcOffset(options.utcOffsetSeconds);
    Http().loopbackOnly = true;
    if (options.onLaunch) options.onLaunch();
}

void TestApp::Kill() {
    // Set aside, so that only the errors logged from here on are dropped; logged again below, they
    // still fail the test.
    const std::vector<std::string> earlier = TakeErrors();
    engine::Device().files->SetWriteFault([](auto, const auto&) { return true; });
    Shutdown();
    TakeErrors();  // about the writes that were refused
    for (const std::string& error : earlier) engine::Log::Error(error);
}

}  // namespace test
