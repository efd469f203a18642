/*
 * Carries a store update from discovery to installation, in routines that query the update service
 * and wait for its answers. At start, one routine takes up an update already in progress, while
 * another looks for a new one and leaves those in progress to the first. A flexible update then
 * goes to a polling loop, which feeds the progress display until the download is complete. After
 * that the update is installed directly or the install prompt appears, depending on
 * autoInstallAfterDownload.
 */
#include "services/store_listing/google_play_in_app_update.h"

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/await_reply.h"

namespace Varnholt::Framework {
namespace {

using platform::UpdateAvailability;
using platform::UpdateInfo;

constexpr float kCheckDelaySeconds = 0.5f;
constexpr float kPollSeconds = 0.5f;
constexpr float kWhole = 100;  // per cent

platform::UpdateService& Service() {
    return *Device().updates;
}

void SetShown(const Ref<SceneObject>& panel, bool isShown) {
    if (panel) panel->SetActive(isShown);
}

// An answer that carries an error matches no availability, so callers needn't test for the error
// themselves.
bool Reports(const UpdateInfo& info, UpdateAvailability availability) {
    return !info.error && info.availability == availability;
}

bool IsDownloaded(const UpdateInfo& info) {
    // With a total of 0 the comparison alone would be 0 >= 0, and a download without a size would
    // count as finished.
    return info.totalBytesToDownload != 0 && info.bytesDownloaded >= info.totalBytesToDownload;
}

// The total must not be 0; MonitorDownloadProgress tests that first. 50 of 200 bytes give 25.
float Progress(const UpdateInfo& info) {
    return static_cast<float>(info.bytesDownloaded) / static_cast<float>(info.totalBytesToDownload) * kWhole;
}

Routine Install() {
    const auto completion = Service().CompleteUpdate();
    co_await Answered(completion);
    // The reply's value is an optional error, and an empty one means success.
    if (const auto& error = completion.Value()) {
        Log::Error("Failed to complete update: {}", *error);
    } else {
        Log::Info("Update installation started. App will restart.");
    }
}

}  // namespace

void GooglePlayInAppUpdate::OnStart() {
    // Both panels are hidden before the routines start, since the routines may show them.
    SetShown(downloadProgressPanel, false);
    SetShown(installPromptPanel, false);
    if (installNowButton) installNowButton->onClick.Add(this, &GooglePlayInAppUpdate::OnInstallNowClicked);
    if (installLaterButton) installLaterButton->onClick.Add(this, &GooglePlayInAppUpdate::OnInstallLaterClicked);
    StartRoutine(CheckPendingUpdate());
    if (checkOnStart) StartRoutine(CheckForUpdate());
}

Routine GooglePlayInAppUpdate::CheckPendingUpdate() {
    const auto query = Service().GetUpdateInfo();
    co_await Answered(query);
    // A failed query ends here too, without a line in the log.
    if (!Reports(query.Value(), UpdateAvailability::InProgress)) co_return;

    Log::Info("Found pending update from previous session.");
    if (!IsDownloaded(query.Value())) co_return ShowDownload();

    Log::Info("Update is ready to install!");
    // Takes the same steps as OnDownloadComplete but doesn't call it, so an override of that
    // method isn't run for an update found already downloaded.
    updateReadyToInstall = true;
    if (autoInstallAfterDownload) {
        CompleteFlexibleUpdate();
    } else {
        SetShown(installPromptPanel, true);
    }
}

Routine GooglePlayInAppUpdate::CheckForUpdate() {
    Log::Info("Checking for updates...");
    co_await Seconds(kCheckDelaySeconds);
    const auto query = Service().GetUpdateInfo();
    co_await Answered(query);

    const UpdateInfo& info = query.Value();
    if (info.error) {
        Log::Error("Error checking for update: {}", *info.error);
    } else if (info.availability == UpdateAvailability::Available) {
        Log::Info("Update available!");
        // StartUpdate takes its arguments by value: info refers into query, which ends with this
        // routine, while the new routine may still be waiting.
        StartRoutine(StartUpdate(info, {.isImmediate = updateMode == UpdateMode::Immediate}));
    } else if (info.availability == UpdateAvailability::NotAvailable) {
        Log::Info("No update available.");
    } else if (info.availability == UpdateAvailability::InProgress) {
        Log::Info("Update already in progress (handled by CheckPendingUpdate).");
    }
}

Routine GooglePlayInAppUpdate::StartUpdate(UpdateInfo info, platform::UpdateOptions options) {
    const auto request = Service().StartUpdate(info, options);
    co_await Answered(request);
    if (const auto& error = request.Value()) {
        Log::Error("Error starting update: {}", *error);
        co_return;
    }
    Log::Info("Update started successfully!");
    // An immediate update gets no progress display from here.
    if (updateMode == UpdateMode::Flexible) ShowDownload();
}

void GooglePlayInAppUpdate::ShowDownload() {
    SetShown(downloadProgressPanel, true);
    StartRoutine(MonitorDownloadProgress());
}

Routine GooglePlayInAppUpdate::MonitorDownloadProgress() {
    // The loop ends in two ways: no update is available any more, or the download is complete.
    // After an error, another state or a total of 0 it waits half a second and asks again.
    while (true) {
        const auto query = Service().GetUpdateInfo();
        co_await Answered(query);

        const UpdateInfo& info = query.Value();
        if (Reports(info, UpdateAvailability::NotAvailable)) {
            Log::Info("Update completed or no longer available.");
            co_return SetShown(downloadProgressPanel, false);
        }
        if (Reports(info, UpdateAvailability::InProgress) && info.totalBytesToDownload != 0) {
            Log::Info("Download progress: {:.1f}%", Progress(info));
            OnDownloadProgress(Progress(info));
            if (IsDownloaded(info)) {
                Log::Info("Update downloaded! Ready to install.");
                co_return OnDownloadComplete();
            }
        }
        co_await Seconds(kPollSeconds);
    }
}

void GooglePlayInAppUpdate::OnDownloadProgress(float progress) {
    // The slider takes a fraction and the text takes per cent: 25 sets 0.25 and shows 25.0%.
    if (progressBar) progressBar->SetValue(progress / kWhole);
    if (progressText) progressText->SetText(fmt::format("Downloading update: {:.1f}%", progress));
}

void GooglePlayInAppUpdate::OnDownloadComplete() {
    updateReadyToInstall = true;
    Log::Info("Update ready to install!");
    SetShown(downloadProgressPanel, false);
    if (autoInstallAfterDownload) {
        Log::Info("Auto-installing update...");
        CompleteFlexibleUpdate();
    } else {
        SetShown(installPromptPanel, true);
    }
}

void GooglePlayInAppUpdate::CompleteFlexibleUpdate() {
    StartRoutine(Install());
}

void GooglePlayInAppUpdate::OnInstallNowClicked() {
    SetShown(installPromptPanel, false);
    CompleteFlexibleUpdate();
}

void GooglePlayInAppUpdate::OnInstallLaterClicked() {
    // updateReadyToInstall stays true, so CompleteFlexibleUpdate can still be called later in this
    // run.
    SetShown(installPromptPanel, false);
    Log::Info("User chose to install later. Update will be available on next app restart.");
}

}  // namespace Varnholt::Framework
