// The notifications that the game can schedule, and the channel they arrive on.
#pragma once

#include <vector>

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

struct NotificationTemplate {
    std::string id;           // what the game triggers
    std::string displayName;  // for the log
    std::string small_Icon;
    std::string large_Icon;
    bool enableLocal = true;
    std::string androidChannelId = "default_channel";  // empty for the configuration's default
    int delaySeconds = 5;
    bool repeat = false;  // scheduling reads neither this nor the interval
    int repeatIntervalSeconds = 86400;
    std::string title;
    std::string body;
    bool enableRemote = true;
    bool onlyWhenLoggedIn = false;
};
BOOST_DESCRIBE_STRUCT(NotificationTemplate, (),
                      (id, displayName, small_Icon, large_Icon, enableLocal, androidChannelId, delaySeconds, repeat,
                       repeatIntervalSeconds, title, body, enableRemote, onlyWhenLoggedIn))

struct NotificationConfig {
    enum class Mode { LocalOnly, RemoteOnly, Both };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, LocalOnly, RemoteOnly, Both)

    Mode notificationMode = Mode::Both;
    std::vector<NotificationTemplate> templates;
    std::string defaultAndroidChannelId = "default_channel";
    std::string defaultAndroidChannelName = "Default";
    std::string defaultAndroidChannelDesc = "General notifications";
    bool debugLog = true;
};
BOOST_DESCRIBE_STRUCT(NotificationConfig, (),
                      (notificationMode, templates, defaultAndroidChannelId, defaultAndroidChannelName,
                       defaultAndroidChannelDesc, debugLog))

}  // namespace Varnholt::Framework
