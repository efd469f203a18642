// The device the game runs on, as a set of small interfaces.
// desktop/desktop_platform.h and headless/headless_platform.h each fill one in.
#pragma once

#include <memory>

#include "platform/audio_out.h"
#include "platform/billing.h"
#include "platform/clock.h"
#include "platform/consent.h"
#include "platform/device_info.h"
#include "platform/files.h"
#include "platform/gpu.h"
#include "platform/http.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/services/permissions.h"
#include "platform/services/store_listing.h"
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
    std::unique_ptr<Billing> billing = std::make_unique<ListPriceBilling>();
    std::unique_ptr<AudioOut> audioOut;
    std::unique_ptr<Vibrator> vibrator;

    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<FirebaseService> firebase;
    std::unique_ptr<GameAnalyticsService> gameAnalytics;
    std::unique_ptr<ReviewService> reviews;
    std::unique_ptr<UpdateService> updates;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Permissions> permissions;
};

}  // namespace platform
