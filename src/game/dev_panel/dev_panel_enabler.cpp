// Holds the developer panel's settings.
#include "game/dev_panel/dev_panel_enabler.h"

#include "engine/base/log.h"

namespace Varnholt {
namespace {

// LinkSettings copies isEnabled into isActive without raising an event; UpdateState later compares
// the two and raises StateChanged only when they differ.
struct State {
    std::shared_ptr<const DevPanelSettings> settings;
    bool isActive = false;
};
Static<State> state;

}  // namespace

bool DevPanelEnabler::IsActive() {
    return state->isActive;
}

void DevPanelEnabler::LinkSettings(std::shared_ptr<const DevPanelSettings> settings) {
    // Read before the move below, which leaves the parameter null.
    state->isActive = settings && settings->isEnabled;
    state->settings = std::move(settings);
}

void DevPanelEnabler::UpdateState() {
    if (!state->settings || state->isActive == state->settings->isEnabled) return;
    // Stored before the event, so a listener that asks IsActive gets the new value.
    state->isActive = state->settings->isEnabled;
    StateChanged(state->isActive);
}

void DevPanelEnabler::UnloadStatic() {
    state.Reset();
    StateChanged.Clear();
}

void DevPanelInitModule::CreateComponent() {
    if (!settings) return Log::Error("Dev Panel settings is not set!");
    DevPanelEnabler::LinkSettings(settings);
}

}  // namespace Varnholt
