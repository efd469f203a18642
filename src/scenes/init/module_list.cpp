/*
 * Makes the start-up modules, fills them from the settings and returns them in the order in which
 * they are to start. Modules with plain fields go through FromSettings, and those that also need
 * popups, previews or the level database have a function of their own. Nothing is started here, so
 * no module may count on another while the list is built.
 */
#include "scenes/init/module_list.h"

#include "core/network/network_check_init_module.h"
#include "core/save/save_init_module.h"
#include "economy/currency/currency_init_module.h"
#include "economy/lives/lives_system_init_module.h"
#include "engine/app/settings.h"
#include "game/dev_panel/dev_panel_enabler.h"
#include "game/flow/game_data.h"
#include "presentation/audio/audio_init_module.h"
#include "presentation/haptics/haptic_init_module.h"
#include "presentation/tween/tween_init_module.h"
#include "presentation/ui/screen_settings.h"
#include "scenes/economy/reward_previews.h"
#include "scenes/game/level_looks.h"
#include "scenes/init/network_check_canvas.h"

namespace Varnholt {
namespace {

// A module whose described fields come from a section of the settings.
template <class Module>
std::shared_ptr<Module> FromSettings(std::string_view section) {
    // Returns the concrete type, not InitModule, so that a caller such as Lives can still reach
    // the module's own fields.
    const auto module = std::make_shared<Module>();
    Settings::ReadInto(section, *module);
    return module;
}

std::shared_ptr<InitModule> NetworkCheck() {
    const auto module = std::make_shared<NetworkCheckInitModule>();
    // The function itself is stored, not its result, so building the list makes no canvas.
    module->popupTemplate = BuildNetworkCheckPopup;
    Settings::ReadInto("network.probeUrl", module->probeUrl);
    return module;
}

std::shared_ptr<InitModule> Lives() {
    const auto module = FromSettings<LivesSystemInitModule>("lives");
    // The data is optional, so it is checked before use. The check must come after the settings
    // are read, since they may be what fills it.
    if (std::optional<LivesData>& data = module->livesData) {
        data->rewardMaxLivesPreviewTemplate = BuildMaxLivesPreview;
        data->rewardInfiniteModePreviewTemplate = BuildInfiniteLivesPreview;
    }
    return module;
}

std::shared_ptr<InitModule> Game() {
    const auto module = std::make_shared<GameInitModule>();
    Settings::ReadInto("game", module->gameData);
    // The database comes from code, not from the "game" section, and is set after that read. The
    // level files are therefore read while the list is built, before the save module has started.
    module->gameData.levelDatabase = BuildLevelDatabase();
    return module;
}

std::shared_ptr<InitModule> DeveloperPanel() {
    const auto module = std::make_shared<DevPanelInitModule>();
    module->settings = std::make_shared<DevPanelSettings>(Settings::Read<DevPanelSettings>("devPanel"));
    return module;
}

}  // namespace

// In start-up order. The save comes first, because most of the others read from it.
ProjectInitSettings BuildModuleList() {
    // A braced list is evaluated from left to right, so the settings are also read in this order.
    return {{
        FromSettings<SaveInitModule>("save"),
        FromSettings<TweenInitModule>("tween"),
        FromSettings<AudioInitModule>("audio"),
        FromSettings<CurrencyInitModule>("currencies"),
        FromSettings<HapticInitModule>("haptic"),
        NetworkCheck(),
        FromSettings<ScreenSettings>("screen"),
        Lives(),
        Game(),
        DeveloperPanel(),
    }};
}

}  // namespace Varnholt
