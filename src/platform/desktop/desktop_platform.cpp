/*
 * Puts together the platform that a game runs on, chooses its data folder and reports a failure
 * that stops it. MakeDesktopPlatform fills a single Platform in an order that counts. The files
 * come before the outside services, whose journals take their path from them. The window comes
 * before the display's resolution is read, which needs SDL's video, and before the GPU, which
 * calls OpenGL as soon as it is made.
 */
#include "platform/desktop/desktop_platform.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <ranges>

#include "platform/desktop/absent_services.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/gles_gpu.h"
#include "platform/desktop/no_vibrator.h"
#include "platform/desktop/openal_audio_out.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/xdg_url_opener.h"
#include "platform/stop_signal.h"

namespace platform {
namespace {

// An unset variable reads as an empty one, so callers test only for empty.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Goes by the first locale, the most preferred, and ignores its country: "pt" gives Portuguese for
// Brazil too. Without a preference the answer is English; a language not in the table, such as
// "fi", gives "Unknown".
std::string LanguageName() {
    constexpr std::pair<std::string_view, const char*> kNames[] = {
        {"ar", "Arabic"},  {"de", "German"},     {"es", "Spanish"},  {"fr", "French"},  {"hi", "Hindi"},
        {"it", "Italian"}, {"id", "Indonesian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},
        {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"},  {"sv", "Swedish"}, {"tr", "Turkish"},
        {"zh", "Chinese"}, {"en", "English"},
    };
    // SDL returns the whole list as one block, so a single SDL_free releases it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || locales->language == nullptr) return "English";
    for (const auto& [code, name] : kNames) {
        if (code == locales->language) return name;
    }
    return "Unknown";
}

DeviceInfo ReadDeviceInfo() {
    // Zeroed, so that the names are empty strings if uname fails.
    utsname system{};
    uname(&system);
    return {.model = std::string("Desktop ") + system.machine,
            .operatingSystem = std::string(system.sysname) + " " + system.release,
            .language = LanguageName()};
}

void AddOutsideServices(Platform& device) {
    // Both journals append to this one file, where the service's name on each line tells them
    // apart.
    const std::string analyticsPath = device.files->PathOf("analytics.log");
    device.firebase = std::make_unique<JournalFirebase>(AnalyticsFile(analyticsPath, "Firebase"));
    device.gameAnalytics = std::make_unique<JournalGameAnalytics>(AnalyticsFile(analyticsPath, "GameAnalytics"));
    device.adNetwork = std::make_unique<NoAdNetwork>();
    device.reviews = std::make_unique<NoReviews>();
    device.updates = std::make_unique<NoUpdates>();
    device.notifications = std::make_unique<NoNotifications>();
    device.permissions = std::make_unique<NoPermissions>();
}

// SDL's box breaks lines only where the text does, so each sentence starts a line, and a line of words ends before it
// is wider than the box's usual width.
std::string InLines(std::string_view text) {
    constexpr std::size_t kWidest = 60;  // characters
    std::string lines;
    std::size_t lineLength = 0;
    bool isSentenceEnd = false;
    for (const auto part : std::views::split(text, ' ')) {
        const std::string_view word(part.begin(), part.end());
        // The 1 is for the space: a line of 55 takes a word of 4, which makes 60, but a word of 5
        // starts a new line. A word wider than the limit gets a line to itself, unbroken.
        if (lineLength > 0 && (isSentenceEnd || lineLength + 1 + word.size() > kWidest)) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
        isSentenceEnd = word.ends_with('.');
    }
    return lines;
}

}  // namespace

Platform MakeDesktopPlatform(const DesktopOptions& options) {
    Platform device;
    device.info = ReadDeviceInfo();
    device.clock = std::make_unique<SystemClock>();
    device.files = std::make_unique<Files>(options.dataFolder);
    device.http = MakeCurlHttp();
    device.window = MakeSdlWindow(options.title, options.size);
    // If SDL can't tell, or says 0, dotsPerInch keeps the value it had.
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) device.info.dotsPerInch = dpi;
    device.gpu = MakeGlesGpu();
    device.clipboard = MakeSdlClipboard();
    device.urlOpener = std::make_unique<XdgUrlOpener>();
    device.audioOut = std::make_unique<OpenAlAudioOut>();
    device.vibrator = std::make_unique<NoVibrator>();
    AddOutsideServices(device);
    return device;
}

void ShowFailure(const std::string& title, const std::string& reason) {
    if (Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty()) return;
    // SDL's box runs a loop of its own that no signal ends, so it runs apart, where a stop signal closes it. A box that
    // can't be shown leaves the line on standard error, which is said already.
    const std::string text = InLines(reason);
    RunUntilStopRequested(
        [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr); });
}

std::string DefaultDataFolder(const std::string& applicationName) {
    // A relative path is passed over as if unset, since it would move the saves with the working
    // directory. With "/data" and "game" the result is "/data/game"; the folder is only named
    // here, not created.
    if (const std::string base = Environment("XDG_DATA_HOME"); base.starts_with('/')) {
        return base + "/" + applicationName;
    }
    const std::string home = Environment("HOME");
    if (home.empty()) throw FileError("there is no home folder to keep saves in: name a folder with --data-dir");
    return home + "/.local/share/" + applicationName;
}

}  // namespace platform
