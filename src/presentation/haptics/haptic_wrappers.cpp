// Logging for every back end, and the back ends that drive no motor.
#include "presentation/haptics/haptic_wrappers.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt::Framework::Core {

void BaseHapticWrapper::Try(const Action& action, std::string_view errorMessage) {
    try {
        action();
    } catch (...) {
        engine::Log::Error("[Haptic]: {0}", errorMessage);
        // Takes no exception as an argument, so it must be called inside the handler, while there
        // still is a current one.
        engine::Log::CurrentException();
    }
}

void BaseHapticWrapper::Log(std::string_view message) {
    // The test comes after the callers have built their text, so the formatting in
    // EditorHapticWrapper runs with logging off too.
    if (Haptic::VerboseLogging()) engine::Log::Info("[Haptic]: {0}", message);
}

void EditorHapticWrapper::Init() {
    Log("Module is Initialized!");
}

void EditorHapticWrapper::Play(float duration, float intensity) {
    Log(fmt::format("Play method invoked (Duration: {0}; Intensity: {1})!", duration, intensity));
}

void EditorHapticWrapper::Play(const std::string& patternID) {
    Log(fmt::format("Play method invoked (PatternID: {0})!", patternID));
}

void EditorHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    Log(fmt::format("Pattern with ID: {0} is registered!", pattern.ID));
}

void IOSHapticWrapper::RegisterPattern(const HapticPattern& pattern) {
    // JSON has no word for infinity or for "not a number".
    const auto hasJsonForm = [](const HapticEvent& event) {
        return std::isfinite(event.Intensity) && std::isfinite(event.Sharpness) && std::isfinite(event.StartTime) &&
               std::isfinite(event.Duration);
    };
    // One bad number in one event is enough for the warning; a pattern without events passes.
    if (std::ranges::all_of(pattern.Pattern, hasJsonForm)) return;
    engine::Log::Warning("[Haptic]: Failed to register pattern with ID: {0}!", pattern.ID);
}

// Events at 0 s for 0.1 s and at 0.25 s for 0.05 s give 100, 150, 50: the pause is 0.25 - 0.1 =
// 0.15 s.
std::vector<int> WebGLHapticWrapper::ConvertToVibrationPattern(const HapticPattern& pattern) {
    std::vector<int> milliseconds;
    float end = 0;
    for (const HapticEvent& event : pattern.Pattern) {
        const int gap = RoundToInt((event.StartTime - end) * 1000);
        // The list opens with a vibration, so a late start of the first event leaves no entry.
        if (!milliseconds.empty() && gap >= 1) milliseconds.push_back(gap);
        milliseconds.push_back(RoundToInt(event.Duration * 1000));
        // Kept in seconds and taken from the event itself, so that rounding errors don't add up
        // along the pattern.
        end = event.StartTime + event.Duration;
    }
    return milliseconds;
}

}  // namespace Varnholt::Framework::Core
