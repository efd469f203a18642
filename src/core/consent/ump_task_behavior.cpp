/*
 * Runs the consent dialogue as a chain of callbacks: Update, then ShowForm, then OnFormClosed,
 * with Then building each link. An error at either request ends the task as failed, and Finish
 * ends it as completed. When ads may already be requested, the chain is skipped and consent is
 * recorded at once.
 */
#include "core/consent/ump_task_behavior.h"

#include "core/consent/consent_data.h"
#include "engine/app/device.h"
#include "engine/base/log.h"

namespace Varnholt::Framework::Core {

class UMPTaskBehavior::UMPLoadingTask final : public LoadingTask {
public:
    explicit UMPLoadingTask(Ref<UMPTaskBehavior> behavior) : behavior(behavior) {}

private:
    void OnTaskActivated() override {
        // This way out, like a failure, leaves ConsentData untouched.
        if (!behavior->IsUMPEnabled()) {
            Log::Info("[Loading]: UMP is disabled, skipping task.");
            CompleteTask(CompleteStatus::Skipped);
        } else if (Device().consent->CanRequestAds()) {
            Finish(true, "[Loading]: UMP is already completed, ad can be loaded.");
        } else {
            Device().consent->Update(Request(),
                                     Then(&UMPLoadingTask::ShowForm, "[Loading]: Failed to gather consent: "));
        }
    }

    platform::ConsentRequest Request() const {
        if (!behavior->UMPDebugMode()) return {};
        return {
            platform::ConsentDebugSettings{static_cast<int>(behavior->UMPDebugGeography()), behavior->TestDevices()}};
    }

    // A callback that goes on with the next step, or fails the task with the service's message.
    platform::Consent::Callback Then(void (UMPLoadingTask::*next)(), std::string_view failurePrefix) {
        // The reply may come after the task is gone, so self is checked before use. failurePrefix
        // is kept as a view: pass text that outlives the callback, such as a literal.
        return [self = Ref(this), next, failurePrefix](const std::optional<std::string>& error) {
            if (!self) return;
            if (!error) return ((*self).*next)();
            Log::Error("{}{}", failurePrefix, *error);
            self->CompleteTask(CompleteStatus::Failed);
        };
    }

    void ShowForm() {
        Device().consent->LoadAndShowConsentFormIfRequired(
            Then(&UMPLoadingTask::OnFormClosed, "[Loading]: Failed to show consent: "));
    }

    // A refusal is an answer too: the game must start either way.
    void OnFormClosed() {
        // The callback reports only errors, so the player's choice is read back from the service.
        const bool isGiven = Device().consent->CanRequestAds();
        Finish(isGiven, isGiven ? "[Loading]: UMP successfully completed." : "[Loading]: UMP closed without consent.");
    }

    void Finish(bool isConsentGiven, std::string_view logLine) {
        Log::Info(logLine);
        // Stored before the task completes, so that whatever reacts to the completion finds the
        // answer in place.
        ConsentData::SetConsentGiven(isConsentGiven);
        CompleteTask(CompleteStatus::Completed);
    }

    Ref<UMPTaskBehavior> behavior;
};

void UMPTaskBehavior::Init(SDKInitializer& /*initializer*/) {
    task = std::make_shared<UMPLoadingTask>(this);
}

}  // namespace Varnholt::Framework::Core
