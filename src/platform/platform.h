// The device the game runs on, as a set of small interfaces.
// desktop/desktop_platform.h and headless/headless_platform.h each fill one in.
#pragma once

#include <memory>

#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/consent.h"
#include "platform/device_info.h"
#include "platform/files.h"
#include "platform/gpu.h"
#include "platform/http.h"
#include "platform/url_opener.h"
#include "platform/vibrator.h"
#include "platform/window.h"

namespace platform {

// Members are destroyed last to first: one that uses another stands below it.
struct Platform {
    DeviceInfo info;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Files> files;
    std::unique_ptr<Http> http;
    std::unique_ptr<Window> window;
    std::unique_ptr<Gpu> gpu;  // none when headless
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<Consent> consent = std::make_unique<ConsentNotRequired>();
    std::unique_ptr<AudioOut> audioOut;
    std::unique_ptr<Vibrator> vibrator;
};

}  // namespace platform
