// A phone's outside services as a desktop answers for them: it has nothing to offer, and sends nothing anywhere.
#pragma once

#include "platform/services/ad_network.h"
#include "platform/services/notifications.h"
#include "platform/services/permissions.h"
#include "platform/services/store_listing.h"

namespace platform {

// Callbacks given to Initialize and Load run before those calls return, so a caller must be ready
// for the answer by then.
class NoAdNetwork final : public AdNetwork {
public:
    void SetPauseOnBackground(bool) override {}
    void SetRequestConfiguration(const AdRequestConfiguration&) override {}
    // Starting up succeeds, so that a game goes on as usual and meets the lack of advertisements
    // only as a failed load.
    void Initialize(std::function<void(bool)> done) override { done(true); }
    void WatchAppState(std::function<void(AppState)>) override {}

    std::shared_ptr<BannerAd> CreateBanner(const std::string&, BannerSize, BannerEdge) override {
        return std::make_shared<EmptyBanner>();
    }
    void Load(AdFormat, const std::string&, LoadCallback done) override { done(nullptr, kNoFill); }

private:
    static constexpr const char* kNoFill = "No advertisement is available";

    // Its overrides are private, so a banner is used through the BannerAd that CreateBanner
    // returns.
    class EmptyBanner final : public BannerAd {
        void SetEvents(AdEvents value) override { events = std::move(value); }
        void Load() override {
            // The failure is told within Load itself, so SetEvents has to come first for it to be
            // heard. Without a handler the load ends silently.
            if (events.failedToLoad) events.failedToLoad(kNoFill);
        }
        void Show() override {}
        void Hide() override {}
        void Destroy() override {}

        AdEvents events;
    };
};

inline constexpr const char* kNoStoreError = "StoreNotFound";

class NoReviews final : public ReviewService {
public:
    // The request itself doesn't fail: an empty optional says that there is no review to launch.
    Reply<std::optional<ReviewInfo>> RequestReviewFlow() override { return Reply(std::optional<ReviewInfo>()); }
    Reply<StoreError> LaunchReviewFlow(const ReviewInfo&) override { return Reply<StoreError>(kNoStoreError); }
};

class NoUpdates final : public UpdateService {
public:
    Reply<UpdateInfo> GetUpdateInfo() override {
        return Reply(UpdateInfo{.availability = UpdateAvailability::NotAvailable});
    }
    Reply<StoreError> StartUpdate(const UpdateInfo&, UpdateOptions) override {
        return Reply<StoreError>(kNoStoreError);
    }
    Reply<StoreError> CompleteUpdate() override { return Reply<StoreError>(kNoStoreError); }
};

class NoNotifications final : public Notifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    Reply<NotificationPermission> RequestPermission() override {
        return Reply(NotificationPermission::NotificationsBlockedForApp);
    }
    // Gives back the caller's id, or else the next of its own count: calls with no id, with 7 and
    // with no id return 1, 7 and 2.
    int Send(const Notification&, const std::string&, std::optional<int> id) override { return id ? *id : ++lastId; }
    void Cancel(int) override {}
    void CancelAllScheduled() override {}
    void CancelAllDisplayed() override {}

private:
    int lastId = 0;
};

class NoPermissions final : public Permissions {
public:
    // Request changes nothing here, so asking again after it still gives false.
    bool IsGranted(const std::string&) const override { return false; }
    void Request(const std::string&) override {}
};

}  // namespace platform
