// Outside services that record what they are asked. Each answers with a Reply that a test may replace: by another
// outcome, or by one that is not done yet and that the test sets later, from any thread.
#pragma once

#include <map>
#include <set>

#include "platform/services/analytics_journal.h"
#include "platform/services/notifications.h"
#include "platform/services/permissions.h"
#include "platform/services/store_listing.h"

namespace platform {

class RecordingFirebase final : public JournalFirebase {
public:
    // The base is constructed before `events`, so the lambda may run only once construction is
    // over. It holds `this`, which ties the recording to this very object.
    RecordingFirebase() : JournalFirebase([this](const std::string& line) { events.push_back(line); }) {}

    Reply<std::string> CheckAndFixDependencies() override { return dependencies; }

    Reply<std::string> dependencies{std::string(kAvailable)};
    std::vector<std::string> events;
};

class RecordingGameAnalytics final : public JournalGameAnalytics {
public:
    RecordingGameAnalytics() : JournalGameAnalytics([this](const std::string& line) { events.push_back(line); }) {}

    std::vector<std::string> events;
};

// The two calls are independent: launching records the token it is given, without comparing it
// with `info`.
class ScriptedReviews final : public ReviewService {
public:
    Reply<std::optional<ReviewInfo>> RequestReviewFlow() override {
        ++requests;
        return info;
    }
    Reply<StoreError> LaunchReviewFlow(const ReviewInfo& given) override {
        launchedTokens.push_back(given.token);
        return launch;
    }

    // Holds no ReviewInfo at first, so a test that wants the flow to go on to a launch puts one
    // here.
    Reply<std::optional<ReviewInfo>> info{std::optional<ReviewInfo>()};
    Reply<StoreError> launch{StoreError()};
    int requests = 0;
    std::vector<std::string> launchedTokens;
};

// Keeps no progress between calls. Starting or completing an update leaves `info` as it was, so a
// test that plays a whole update changes the replies itself between the steps.
class ScriptedUpdates final : public UpdateService {
public:
    Reply<UpdateInfo> GetUpdateInfo() override {
        ++queries;
        return info;
    }
    // Only the options are recorded; the UpdateInfo passed in is ignored.
    Reply<StoreError> StartUpdate(const UpdateInfo&, UpdateOptions options) override {
        started.push_back(options);
        return start;
    }
    Reply<StoreError> CompleteUpdate() override {
        ++completions;
        return completion;
    }

    Reply<UpdateInfo> info{UpdateInfo{.availability = UpdateAvailability::NotAvailable}};
    Reply<StoreError> start{StoreError()};
    Reply<StoreError> completion{StoreError()};
    int queries = 0;
    std::vector<UpdateOptions> started;
    int completions = 0;
};

// No time passes here: a notification stays in `scheduled` until it is cancelled, and a test that
// wants one on display adds its id to `displayed`.
class ScriptedNotifications final : public Notifications {
public:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    Reply<NotificationPermission> RequestPermission() override { return permission; }
    int Send(const Notification& notification, const std::string& channelId, std::optional<int> id) override {
        // A given id is used as it is and doesn't move `lastId`. After a send with id 1, the first
        // send without an id also takes 1.
        const int taken = id ? *id : ++lastId;
        // Assignment replaces whatever was scheduled under the same id, so an id has at most one
        // entry.
        scheduled[taken] = {notification, channelId};
        return taken;
    }
    void Cancel(int id) override {
        // The id is dropped from both places, and one that is in neither is ignored.
        scheduled.erase(id);
        displayed.erase(id);
    }
    void CancelAllScheduled() override { scheduled.clear(); }
    void CancelAllDisplayed() override { displayed.clear(); }

    Reply<NotificationPermission> permission{NotificationPermission::Allowed};
    std::vector<NotificationChannel> channels;
    std::map<int, Scheduled> scheduled;
    std::set<int> displayed;
    int lastId = 0;
};

// A request is only noted and grants nothing. To play a user who agrees, a test adds the name to
// `granted`.
class ScriptedPermissions final : public Permissions {
public:
    bool IsGranted(const std::string& permission) const override { return granted.contains(permission); }
    void Request(const std::string& permission) override { requested.push_back(permission); }

    std::set<std::string> granted;
    std::vector<std::string> requested;
};

}  // namespace platform
