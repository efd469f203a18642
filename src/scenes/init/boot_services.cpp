/*
 * Puts the long-lived services on the start-up root and fills them from sections of the settings.
 * Services that the consent starter must find sit on the root itself, and the others get children
 * or are made by their own builders. Each component is added first and configured right after, so
 * its settings must not be needed in its constructor.
 */
#include "scenes/init/boot_services.h"

#include "core/consent/att_task_behavior.h"
#include "core/consent/ump_task_behavior.h"
#include "core/timers/utc_time_service.h"
#include "engine/app/settings.h"
#include "game/flow/current_level.h"
#include "payments/purchases/iap_settings.h"
#include "scenes/init/damaged_save_canvas.h"
#include "scenes/offers/piggy_bank.h"
#include "scenes/overlay/transition_cover.h"
#include "scenes/payments/deposit_screens.h"
#include "scenes/payments/payment_module.h"
#include "scenes/services/store_prompts.h"
#include "scenes/services/toast_canvas.h"
#include "services/ads/ads_settings.h"
#include "services/internet/internet_checker_service.h"
#include "services/monetization/monetization.h"
#include "services/monetization/monetization_sdk_behavior.h"
#include "services/notifications/notification_manager.h"

namespace Varnholt {
namespace {

// A component whose described fields come from a section of the settings.
template <class T>
void AddFromSettings(SceneObject& object, std::string_view section) {
    Settings::ReadInto(section, *object.AddComponent<T>());
}

// Joins three sections into one object: "monetization" gives the outer settings, "products" and
// "ads" the two parts that hang on it. The parts are attached after the outer read, so that read
// can't replace them.
std::shared_ptr<MonetizationSettings> ReadMonetizationSettings() {
    const auto settings = std::make_shared<MonetizationSettings>(Settings::Read<MonetizationSettings>("monetization"));
    settings->iapSettings = std::make_shared<IAPSettings>(Settings::Read<IAPSettings>("products"));
    settings->adsSettings = std::make_shared<AdsSettings>(Settings::Read<AdsSettings>("ads"));
    return settings;
}

}  // namespace

// The order of the calls matters for the first two components, since the tasks run in the order in
// which they were added.
void AddBootServices(SceneObject& root) {
    // The consent starter looks on the root itself: for tasks, which run in this order, and for each SDKBehavior.
    AddFromSettings<ATTTaskBehavior>(root, "startup.consent");
    // Both consent tasks read the same section, so a change to "startup.consent" can reach either
    // of them.
    AddFromSettings<UMPTaskBehavior>(root, "startup.consent");
    // This one must stay on the root, where the consent starter looks for SDK behaviours. A child
    // object would hide it from that search.
    root.AddComponent<MonetizationSDKBehavior>()->settings = ReadMonetizationSettings();

    // Every other service has a child of its own.
    AddFromSettings<UtcTimeService>(root.AddChild("UTC Time"), "network.clock");
    root.AddChild("Current Level").AddComponent<GetMirefellLevel>();
    BuildLevelCompleteRewards(root);
    BuildTransitionCover(root);
    BuildToastCanvas(root);
    BuildDamagedSaveNotice(root);
    BuildPaymentModule(root);
    BuildDepositScreen(root);
    BuildCardForm(root);
    BuildPaymentPage(root);
    AddFromSettings<InternetCheckerService>(root.AddChild("Internet Checker"), "services.internet");
    // The section fills the manager's config, not the manager itself.
    Settings::ReadInto("notifications", root.AddChild("Notifications").AddComponent<NotificationManager>()->config);
    // These two builders return the component they made, so the settings are read straight into
    // it.
    Settings::ReadInto("services.review", *BuildRatingPrompt(root));
    Settings::ReadInto("services.update", *BuildUpdatePrompts(root));
}

}  // namespace Varnholt
