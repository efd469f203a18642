// The player's switch with its save, in front of the back end.
#include "presentation/haptics/haptic.h"

#include "core/save/save_controller.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "presentation/haptics/android_haptic_wrapper.h"

namespace Varnholt::Framework::Core {
namespace {

struct HapticSave : ISaveObject {
    bool IsActive = true;
};
// Reflection sees only the fields listed here, so a field added to the struct has to be added to
// this list too.
BOOST_DESCRIBE_STRUCT(HapticSave, (), (IsActive))

struct State {
    bool isActive = false;
    bool isInitialized = false;
    bool verboseLogging = false;
    Ref<HapticSave> save;
};
Static<State> state;
// Kept apart from State, so that the reset in UnloadStatic leaves the back end and its registered
// patterns alone.
Static<std::unique_ptr<BaseHapticWrapper>> wrapper;

std::unique_ptr<BaseHapticWrapper> ChooseWrapper() {
    // A null vibrator has to be ruled out before IsAvailable can be asked.
    if (!Device().vibrator) return nullptr;
    if (!Device().vibrator->IsAvailable()) return std::make_unique<EditorHapticWrapper>();
    return std::make_unique<AndroidHapticWrapper>();
}

BaseHapticWrapper* ActiveWrapper() {
    return state->isActive ? Haptic::GetPlatformWrapper() : nullptr;
}

}  // namespace

const HapticPattern Haptic::PATTERN_LIGHT{"light", {{.Intensity = 1, .Duration = 0.3f}}};

void Haptic::Init() {
    state->save = SaveController::GetSaveObject<HapticSave>("haptic");
    // The switch is read before the back end is looked for, so IsActive follows the save even on
    // an unsupported platform, where isInitialized stays false.
    state->isActive = state->save->IsActive;
    BaseHapticWrapper* backEnd = GetPlatformWrapper();
    if (!backEnd) return Log::Warning("[Haptic]: Unsupported platform");
    state->isInitialized = true;
    backEnd->Init();
    backEnd->RegisterPattern(PATTERN_LIGHT);
}

bool Haptic::IsInitialized() {
    return state->isInitialized;
}

void Haptic::UnloadStatic() {
    // The switch falls back to off, so nothing vibrates until Init runs again or SetIsActive turns
    // it on.
    state.Reset();
    StateChanged.Clear();
}

bool Haptic::IsActive() {
    return state->isActive;
}

void Haptic::SetIsActive(bool value) {
    state->isActive = value;
    // Before Init there is no save object, and the value holds only until Init replaces it with
    // the saved one.
    if (state->save) state->save->IsActive = value;
    SaveController::MarkAsSaveIsRequired();
    if (state->verboseLogging) Log::Info("[Haptic]: Haptic state changed: {0}", value ? "Active" : "Disabled");
    // Raised on every call, even if the value is the same as before.
    StateChanged(value);
}

void Haptic::Play(const HapticData& hapticData) {
    Play(hapticData.Duration, hapticData.Intensity);
}

void Haptic::Play(float duration, float intensity) {
    BaseHapticWrapper* backEnd = ActiveWrapper();
    if (backEnd && duration > 0) backEnd->Play(duration, intensity);
}

void Haptic::Play(const HapticPattern& pattern) {
    // Only the ID counts: the events in the pattern passed in are not looked at.
    Play(pattern.ID);
}

void Haptic::Play(const std::string& patternID) {
    if (BaseHapticWrapper* backEnd = ActiveWrapper()) backEnd->Play(patternID);
}

void Haptic::RegisterPattern(const HapticPattern& hapticPattern) {
    // Bypasses the switch, so patterns registered while vibration is off are ready when it is
    // turned on.
    if (BaseHapticWrapper* backEnd = GetPlatformWrapper()) backEnd->RegisterPattern(hapticPattern);
}

bool Haptic::VerboseLogging() {
    return state->verboseLogging;
}

void Haptic::SetVerboseLogging(bool value) {
    state->verboseLogging = value;
}

BaseHapticWrapper* Haptic::GetPlatformWrapper() {
    // A null choice is not remembered, so a platform without a vibrator is asked again on each
    // call.
    if (!*wrapper) *wrapper = ChooseWrapper();
    return wrapper->get();
}

}  // namespace Varnholt::Framework::Core
