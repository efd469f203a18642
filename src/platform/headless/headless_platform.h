// The platform without a device: a manual clock, scripted input and recording services, over real files.
#pragma once

#include "platform/platform.h"

namespace platform {

struct HeadlessOptions {
    std::string dataFolder;
    glm::ivec2 size{540, 960};
    std::int64_t unixMicroseconds = 1'772'712'000 * kMicrosecondsPerSecond;  // 2026-03-05 12:00 UTC
};

Platform MakeHeadlessPlatform(const HeadlessOptions& options);

}  // namespace platform
