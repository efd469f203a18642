#include "platform/headless/headless_platform.h"

#include "platform/desktop/curl_http.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/recording_audio_out.h"
#include "platform/headless/recording_url_opener.h"
#include "platform/headless/recording_vibrator.h"
#include "platform/headless/scripted_http.h"
#include "platform/headless/scripted_window.h"

namespace platform {

Platform MakeHeadlessPlatform(const HeadlessOptions& options) {
    Platform device;
    device.info = {.model = "Headless", .operatingSystem = "Linux", .language = "English"};
    device.clock = std::make_unique<ManualClock>(options.unixMicroseconds);
    device.files = std::make_unique<Files>(options.dataFolder);
    device.http = std::make_unique<ScriptedHttp>(MakeCurlHttp());
    device.window = std::make_unique<ScriptedWindow>(options.size);
    device.clipboard = std::make_unique<MemoryClipboard>();
    device.urlOpener = std::make_unique<RecordingUrlOpener>();
    device.audioOut = std::make_unique<RecordingAudioOut>();
    device.vibrator = std::make_unique<RecordingVibrator>();
    return device;
}

}  // namespace platform
