/*
 * Schedules local notifications from templates and remembers the id of each, so that triggering a
 * template again replaces its pending notification. Trigger cancels first, then finds the
 * template, sends it and stores the map. The map from template to id lives in memory and, as JSON,
 * in the preferences, which is how a later run can cancel what an earlier one scheduled. One
 * manager at a time is the instance; it registers the default channel and asks for permission as
 * it is created.
 */
#include "services/notifications/notification_manager.h"

#include <algorithm>

#include "engine/app/device.h"
#include "engine/app/preferences.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "services/await_reply.h"

namespace platform {
// Lets EnumName turn a status into text. Boost.Describe finds the description through the enum's
// own namespace, hence the block in platform.
BOOST_DESCRIBE_ENUM(NotificationPermission, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending,
                    NotificationsBlockedForApp)
}

namespace Varnholt::Framework {
namespace {

Ref<NotificationManager> instance;

platform::Notifications& Service() {
    return *Device().notifications;
}

std::vector<AndroidMapItem> ReadStoredItems() {
    try {
        return FromJson<AndroidMapWrapper>(Preferences::GetString(NotificationManager::ANDROID_NOTIF_KEY)).items;
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace

Ref<NotificationManager> NotificationManager::Instance() {
    return instance;
}

void NotificationManager::OnCreate() {
    // A second manager, as when a scene that holds one loads again, removes its own object and
    // leaves the first in charge.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossLoads();
    if (!config) {
        Log::Error("[NotificationManager] No config assigned.");
        return;
    }
    Service().RegisterChannel({config->defaultAndroidChannelId, config->defaultAndroidChannelName,
                               config->defaultAndroidChannelDesc, platform::NotificationChannel::Importance::High});
    RequestNotificationPermision();
}

void NotificationManager::RequestNotificationPermision(PermissionCallback completeMethod) {
    StartRoutine(AskForPermission(std::move(completeMethod)));
}

// The callback is taken by value so that it lives in the routine's frame across the wait.
Routine NotificationManager::AskForPermission(PermissionCallback completeMethod) {
    const auto request = Service().RequestPermission();
    co_await Answered(request);
    const platform::NotificationPermission status = request.Value();
    if (completeMethod) completeMethod(status == platform::NotificationPermission::Allowed, EnumName(status));
}

// The new notification takes over the cancelled one's id. So the stored map stays true without being written again,
// even though the lives panel triggers several times a second.
void NotificationManager::Trigger(const std::string& id) {
    if (!config) return;
    // Cancelling comes before the lookup, so an id without a template still loses its pending
    // notification.
    const std::optional<int> formerId = CancelPending(id);
    if (const NotificationTemplate* source = FindTemplate(id)) {
        Send(*source, formerId);
    } else if (IsLogging()) {
        Log::Warning("[NotificationManager] Template {} not found.", id);
    }
    // A map that has just been emptied must be written too, or the old entry would be loaded
    // again. The test fails only when nothing was cancelled and nothing is held.
    if (formerId || !androidScheduledIds.empty()) StoreMap();
}

void NotificationManager::Trigger(const std::string& id, int second) {
    // The delay is written into the template itself, so later calls of Trigger without a delay use
    // it too.
    if (NotificationTemplate* source = FindTemplate(id)) source->delaySeconds = second;
    Trigger(id);
}

void NotificationManager::TriggerWithDelay(const std::string& id, int seconds) {
    // Unlike Trigger, this leaves a pending notification alone when the id has no template.
    if (FindTemplate(id)) {
        Trigger(id, seconds);
    } else if (IsLogging()) {
        Log::Warning("template not found");
    }
}

void NotificationManager::Cancel(const std::string& templateId) {
    if (CancelPending(templateId)) StoreMap();
}

void NotificationManager::CancelAll() {
    Service().CancelAllScheduled();
    Service().CancelAllDisplayed();
}

NotificationTemplate* NotificationManager::FindTemplate(const std::string& id) {
    if (!config) return nullptr;
    // The first of several equal ids wins. The result points into the vector, so it holds only
    // until templates changes size.
    const auto found = std::ranges::find(config->templates, id, &NotificationTemplate::id);
    return found != config->templates.end() ? &*found : nullptr;
}

void NotificationManager::Send(const NotificationTemplate& source, std::optional<int> formerId) {
    using enum NotificationConfig::Mode;
    // If the mode or the template rules out local sending, nothing replaces the notification that
    // Trigger has cancelled.
    if (config->notificationMode != RemoteOnly && source.enableLocal) ScheduleLocal(source, formerId);
    if (config->notificationMode != LocalOnly && source.enableRemote && IsLogging()) {
        Log::Info("[NotificationManager] Request to send remote notification: {}", source.displayName);
    }
}

void NotificationManager::ScheduleLocal(const NotificationTemplate& source, std::optional<int> formerId) {
    const std::int64_t now = Device().clock->UnixMicroseconds() / platform::kMicrosecondsPerSecond;
    // A negative delay counts as zero: -5 gives now, 90 gives now + 90.
    const platform::Notification notification{source.title, source.body, source.small_Icon, source.large_Icon,
                                              now + std::max(0, source.delaySeconds)};
    const std::string& channel =
        source.androidChannelId.empty() ? config->defaultAndroidChannelId : source.androidChannelId;
    const int id = Service().Send(notification, channel, formerId);
    if (IsLogging()) Log::Info("[NotificationManager] Scheduled local (Android) '{}' id:{}", source.displayName, id);
    Remember({source.id, id});
}

// Returns the id that the notification had. The caller stores the map.
std::optional<int> NotificationManager::CancelPending(const std::string& templateId) {
    LoadMapOnDemand();
    const auto found = std::ranges::find(androidScheduledIds, templateId, &AndroidMapItem::templateId);
    if (found == androidScheduledIds.end()) {
        if (IsLogging()) Log::Info("[NotificationManager] No Android notification found for: {}", templateId);
        return std::nullopt;
    }
    const int id = found->androidId;
    Service().Cancel(id);
    androidScheduledIds.erase(found);
    if (IsLogging()) Log::Info("[NotificationManager] Canceled Android notification: {}", templateId);
    return id;
}

void NotificationManager::Remember(const AndroidMapItem& item) {
    std::erase_if(androidScheduledIds, [&](const AndroidMapItem& held) { return held.templateId == item.templateId; });
    androidScheduledIds.push_back(item);
}

void NotificationManager::LoadMapOnDemand() {
    // Stored entries are read only while memory holds none. CancelPending loads them before Send
    // can remember anything; otherwise StoreMap would overwrite the entries of an earlier run.
    if (!androidScheduledIds.empty() || !Preferences::HasKey(ANDROID_NOTIF_KEY)) return;
    for (const AndroidMapItem& item : ReadStoredItems()) Remember(item);
    if (!androidScheduledIds.empty() && IsLogging()) Log::Info("[NotificationManager] Android map loaded on-demand");
}

void NotificationManager::StoreMap() const {
    const std::string text = ToJson(AndroidMapWrapper{androidScheduledIds});
    // Order counts in this comparison. With entries A and B held, triggering A moves it behind B,
    // and the map is written; triggering A again under the same id gives the same text and ends
    // here.
    if (text == Preferences::GetString(ANDROID_NOTIF_KEY)) return;
    Preferences::SetString(ANDROID_NOTIF_KEY, text);
    Preferences::Save();
}

}  // namespace Varnholt::Framework
