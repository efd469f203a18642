/*
 * Reads the storage choice from the settings on first use and keeps it for later calls.
 */
#include "economy/daily/mini_game_setting.h"

#include "engine/app/settings.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt::Framework {
namespace {

constexpr std::string_view kSection = "MiniGameSetting";

Static<std::optional<MiniGameSetting>> cached;

}  // namespace

const MiniGameSetting& MiniGameSetting::Instance() {
    if (*cached) return **cached;
    if (Settings::Section(kSection).IsNull()) {
        Log::Warning(
            "[MiniGameSetting] No MiniGameSetting asset found. Using a runtime instance with the default JsonBase "
            "storage.");
    }
    // The result is cached even when the section is missing, so the warning isn't repeated and
    // later changes to the settings aren't seen.
    return cached->emplace(Settings::Read<MiniGameSetting>(kSection));
}

}  // namespace Varnholt::Framework
