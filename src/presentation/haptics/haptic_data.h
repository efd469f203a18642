// What can be vibrated: a single pulse, or a named pattern of them. Times are seconds, intensities 0 to 1.
#pragma once

#include <string>
#include <vector>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

struct HapticData {
    float Duration = 0.05f;
    float Intensity = 0;
};

struct HapticEvent {
    float Intensity = 0;
    float Sharpness = 0;
    float StartTime = 0;  // from the start of the pattern
    float Duration = 0;
};

struct HapticPattern {
    std::string ID;
    std::vector<HapticEvent> Pattern;  // in time order
};

}  // namespace Varnholt::Framework::Core
