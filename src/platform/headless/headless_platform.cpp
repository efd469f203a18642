/*
 * Assembles a platform that needs no screen, speaker or store: nearly every service is an
 * in-memory double that starts in its default state. Two parts reach outside the process. Files
 * are kept in the folder that the options name, and HTTP goes through curl wherever a script gives
 * no answer.
 */
#include "platform/headless/headless_platform.h"

#include "platform/desktop/curl_http.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/recording_audio_out.h"
#include "platform/headless/recording_url_opener.h"
#include "platform/headless/recording_vibrator.h"
#include "platform/headless/scripted_ad_network.h"
#include "platform/headless/scripted_http.h"
#include "platform/headless/scripted_services.h"
#include "platform/headless/scripted_window.h"

namespace platform {

Platform MakeHeadlessPlatform(const HeadlessOptions& options) {
    Platform device;
    device.info = {.model = "Headless", .operatingSystem = "Linux", .language = "English"};
    device.clock = std::make_unique<ManualClock>(options.unixMicroseconds);
    // Creates the folder when it is missing. A folder that can't be written to throws FileError
    // here, and no platform is returned.
    device.files = std::make_unique<Files>(options.dataFolder);
    // The wrapper starts with no responder and with `loopbackOnly` off, so requests reach the
    // network until a test changes either.
    device.http = std::make_unique<ScriptedHttp>(MakeCurlHttp());
    device.window = std::make_unique<ScriptedWindow>(options.size);
    device.clipboard = std::make_unique<MemoryClipboard>();
    device.urlOpener = std::make_unique<RecordingUrlOpener>();
    device.audioOut = std::make_unique<RecordingAudioOut>();
    device.vibrator = std::make_unique<RecordingVibrator>();
    device.adNetwork = std::make_unique<ScriptedAdNetwork>();
    device.firebase = std::make_unique<RecordingFirebase>();
    device.gameAnalytics = std::make_unique<RecordingGameAnalytics>();
    device.reviews = std::make_unique<ScriptedReviews>();
    device.updates = std::make_unique<ScriptedUpdates>();
    device.notifications = std::make_unique<ScriptedNotifications>();
    device.permissions = std::make_unique<ScriptedPermissions>();
    return device;
}

}  // namespace platform
