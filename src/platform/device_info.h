// What the device says about itself, for support mail and payment requests.
#pragma once

#include <string>

namespace platform {

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    std::string language;    // its English name, such as "German"
    float dotsPerInch = 96;  // of the display
};

}  // namespace platform
