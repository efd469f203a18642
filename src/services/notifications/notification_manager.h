// Schedules local notifications from templates, at most one for each. Their ids are kept in the preferences, so that
// a later run can cancel them.
#pragma once

#include "engine/scene/component.h"
#include "services/notifications/notification_config.h"

namespace Varnholt::Framework {

struct AndroidMapItem {
    std::string templateId;
    int androidId = 0;
};
BOOST_DESCRIBE_STRUCT(AndroidMapItem, (), (templateId, androidId))

struct AndroidMapWrapper {
    std::vector<AndroidMapItem> items;
};
BOOST_DESCRIBE_STRUCT(AndroidMapWrapper, (), (items))

class NotificationManager final : public Component {
public:
    using PermissionCallback = std::function<void(bool isAllowed, const std::string& statusName)>;

    static constexpr std::string_view ANDROID_NOTIF_KEY = "ANDROID_NOTIFICATION_MAP";

    std::optional<NotificationConfig> config;  // without one, triggers do nothing

    // The first one created; later ones destroy themselves.
    static Ref<NotificationManager> Instance();

    // Replaces the template's pending notification. Cheap to repeat: only a new id is written to the disk.
    void Trigger(const std::string& id);
    // These two change the template's delay for the rest of the run.
    void Trigger(const std::string& id, int second);
    void TriggerWithDelay(const std::string& id, int seconds);

    void Cancel(const std::string& templateId);
    // Leaves the stored ids as they are.
    void CancelAll();

    void RequestNotificationPermision(PermissionCallback completeMethod = {});

    // There are no accounts, and no service behind remote notifications.
    static bool IsPlayerLoggedIn() { return true; }
    static void RegisterFirebaseHandlers() {}

private:
    void OnCreate() override;
    static Routine AskForPermission(PermissionCallback completeMethod);

    NotificationTemplate* FindTemplate(const std::string& id);
    void Send(const NotificationTemplate& source, std::optional<int> formerId);
    void ScheduleLocal(const NotificationTemplate& source, std::optional<int> formerId);
    std::optional<int> CancelPending(const std::string& templateId);
    void Remember(const AndroidMapItem& item);
    void LoadMapOnDemand();
    void StoreMap() const;
    bool IsLogging() const { return config && config->debugLog; }

    std::vector<AndroidMapItem> androidScheduledIds;
};

}  // namespace Varnholt::Framework
