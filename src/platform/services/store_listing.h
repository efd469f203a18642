// What the application store does for the game's own listing: it takes ratings and delivers updates.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/reply.h"

namespace platform {

// The error's name, or nothing after success.
using StoreError = std::optional<std::string>;

// Good for one launch of the review flow.
struct ReviewInfo {
    std::string token;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;

    // Answers nothing after an error.
    virtual Reply<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    // Done when the store's sheet has closed; the store decides whether it shows one at all.
    virtual Reply<StoreError> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };

struct UpdateInfo {
    StoreError error;  // with one, the rest means nothing
    UpdateAvailability availability = UpdateAvailability::Unknown;
    std::uint64_t bytesDownloaded = 0;
    std::uint64_t totalBytesToDownload = 0;
};

struct UpdateOptions {
    bool isImmediate = false;  // the store takes over the screen; otherwise it downloads behind the game
    bool allowAssetPackDeletion = false;
};

class UpdateService {
public:
    virtual ~UpdateService() = default;

    virtual Reply<UpdateInfo> GetUpdateInfo() = 0;
    virtual Reply<StoreError> StartUpdate(const UpdateInfo& info, UpdateOptions options) = 0;
    // Installs what was downloaded, which restarts the application.
    virtual Reply<StoreError> CompleteUpdate() = 0;
};

}  // namespace platform
