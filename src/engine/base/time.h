// Frame time, in seconds. Scaled time follows the time scale; unscaled time is real time as of the frame's start.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // A longer frame counts as this much scaled time, so that a stall doesn't skip the game ahead.
    static constexpr float kMaxDelta = 1.f / 3;

    static float Delta() { return clock.delta; }  // within a fixed step, the step
    static float UnscaledDelta() { return clock.unscaledDelta; }
    static double Now() { return clock.now; }
    static double UnscaledNow() { return clock.unscaledNow; }
    static int64_t FrameCount() { return clock.frame; }

    static float Scale() { return clock.scale; }
    static void SetScale(float scale) { clock.scale = scale > 0 ? scale : 0; }
    static float FixedDelta() { return clock.fixedDelta; }
    static void SetFixedDelta(float step) { clock.fixedDelta = step > 0.001f ? step : 0.001f; }

private:
    friend class World;

    struct Clock {
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        float fixedDelta = 0.02f;
        double now = 0;
        double unscaledNow = 0;
        double fixedNow = 0;
        int64_t frame = 0;
    };
    static Clock clock;
};

inline Time::Clock Time::clock;

}  // namespace engine
