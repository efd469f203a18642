// A running application for one test: the headless platform over a data folder of its own, with no scene loaded.
// Stepping, tapping and the device's parts come from Simulation. Requests reach loopback addresses only.
// An error that is logged and not taken with TakeErrors fails the test. Set MIREFELL_TEST_LOG to see the log.
#pragma once

#include "playtest/simulation.h"
#include "support/temp_folder.h"

namespace test {

struct TestOptions {
    std::string settings = "{}";  // merged over the shipped ones
    std::string levels;           // a folder to use in place of assets/levels
    engine::Vec2Int size{540, 960};
    std::uint64_t seed = 1;
    int utcOffsetSeconds = 0;
    engine::Action onLaunch;  // runs at each launch, before the first frame
};

class TestApp : public playtest::Simulation {
public:
    // The device clock starts at 2026-03-05 12:00 UTC.
    explicit TestApp(TestOptions options = {});
    ~TestApp();

    // Shuts down and launches on the same data folder; the clock goes on, `secondsAway` later.
    void Restart(double secondsAway = 0);
    // The two halves of Restart, for looking at the files or changing them in between.
    void Shutdown();
    void Launch(double secondsAway = 0);
    // Shutdown as by a power cut: nothing more is written.
    void Kill();

    TestOptions options;  // read at each launch
    const TempFolder data;

private:
    std::int64_t unixMicroseconds = platform::HeadlessOptions().unixMicroseconds;
};

}  // namespace test
