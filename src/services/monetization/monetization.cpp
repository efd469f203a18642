/*
 * Keeps the module's flags and its settings in one static state. Init copies three flags out of
 * the settings and then stores the settings themselves. From then on the two are separate: the
 * flag setters do not alter the settings, and a change made to the settings needs UpdateData or
 * Init to reach the flags.
 */
#include "services/monetization/monetization.h"

#include "engine/base/statics.h"

namespace Varnholt::Framework::Core {
namespace {

struct State {
    bool isActive = false;
    bool debugMode = false;
    bool verboseLogging = false;
    std::shared_ptr<MonetizationSettings> settings;
};
Static<State> state;

}  // namespace

void Monetization::Init(std::shared_ptr<MonetizationSettings> settings) {
    // Null leaves the earlier flags and settings in force.
    if (!settings) return;
    // Has to come before the move below, which leaves the pointer null.
    UpdateData(*settings);
    SetSettings(std::move(settings));
}

void Monetization::UpdateData(const MonetizationSettings& settings) {
    SetIsActive(settings.isModuleActive);
    SetDebugMode(settings.debugMode);
    SetVerboseLogging(settings.verboseLogging);
}

bool Monetization::IsActive() {
    return state->isActive;
}

void Monetization::SetIsActive(bool value) {
    state->isActive = value;
}

bool Monetization::DebugMode() {
    return state->debugMode;
}

void Monetization::SetDebugMode(bool value) {
    state->debugMode = value;
}

bool Monetization::VerboseLogging() {
    return state->verboseLogging;
}

void Monetization::SetVerboseLogging(bool value) {
    state->verboseLogging = value;
}

const std::shared_ptr<MonetizationSettings>& Monetization::Settings() {
    return state->settings;
}

void Monetization::SetSettings(std::shared_ptr<MonetizationSettings> settings) {
    state->settings = std::move(settings);
}

}  // namespace Varnholt::Framework::Core
