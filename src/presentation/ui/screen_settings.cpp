// Hands the screen settings to the window and the application.
#include "presentation/ui/screen_settings.h"

#include "engine/app/application.h"
#include "engine/app/device.h"

namespace Varnholt::Framework::Core {

// Runs once per call and sets two things: whether the window stays awake, and the target frame
// rate.
void ScreenSettings::CreateComponent() {
    platform::Window& window = *Device().window;
    window.SetKeepAwake(sleepTimeout == kNeverSleep);

    const auto [numerator, denominator] = window.DisplayRefreshRate();
    // A zero in either part counts as an unknown rate, which also keeps the division below from
    // dividing by zero.
    const bool followsDisplay = setFrameRateAutomatically && numerator != 0 && denominator != 0;
    // The fraction is dropped: 60000 / 1001 becomes 59.
    Application::SetTargetFrameRate(followsDisplay ? static_cast<int>(numerator / denominator)
                                                   : static_cast<int>(defaultFrameRate));
}

}  // namespace Varnholt::Framework::Core
