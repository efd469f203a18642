// The system's local notifications, which fire whether or not the game is running.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/reply.h"

namespace platform {

enum class NotificationPermission {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp,
};

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;  // seconds since 1970-01-01 00:00 UTC
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Not done while the player is being asked.
    virtual Reply<NotificationPermission> RequestPermission() = 0;

    // Returns the notification's id: the one given, or else a new one.
    virtual int Send(const Notification& notification, const std::string& channelId, std::optional<int> id) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace platform
