// Selecting, using and selling power-ups.
#include "game/powerups/pu_controller.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/extensions/scene_extensions.h"
#include "core/save/save_controller.h"
#include "economy/currency/currency_controller.h"
#include "economy/shell_links.h"
#include "engine/base/log.h"
#include "game/powerups/bar/pu_ui_controller.h"
#include "game/powerups/bar/pu_ui_purchase_panel.h"
#include "game/powerups/pu_behavior.h"
#include "game/screens/ui_game.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"
#include "presentation/ui/ui_controller.h"

namespace Varnholt {
namespace {

// Keeps the registered power-ups, their stock and the current selection in one static state. Init
// builds the behaviours from the database and leaves them inactive; InitBehaviors wakes them and
// connects the bar once the game page exists. A power-up is then used at once by UsePowerUp, or
// selected and applied to the next pressed element, and both ways end in Spend. Purchases and
// rewards come in through AddPowerUp, which changes the saved amount and redraws the bar.
constexpr int kDebugAmount = 999;

// The settings outlive the behaviour's scene, so a reward that arrives between two scenes still counts.
struct Entry {
    std::shared_ptr<PUSettings> settings;
    Ref<PUBehavior> behavior;
};

// Replaced as a whole by Init and emptied by UnloadStatic, so no selection or bar is carried over.
struct State {
    Ref<PUController> instance;
    std::vector<Ref<PUBehavior>> activePowerUps;
    std::map<PUType, Entry> powerUpsLink;
    Ref<PUUIController> bar;
    Ref<PUBehavior> selected;
};
Static<State> state;

// Warns about an unknown type. FindSettings is the silent lookup, for callers to whom a missing
// type is an ordinary answer.
const Entry* Registered(PUType type) {
    const auto found = state->powerUpsLink.find(type);
    if (found != state->powerUpsLink.end()) return &found->second;
    Log::Warning("[Power Ups]: Power up with type {0} isn't registered.", EnumName(type));
    return nullptr;
}

void RedrawBar() {
    if (state->bar) state->bar->RedrawPanels();
}

// Doesn't mark the save as changed. ResetPowerUps does that itself; the two debug calls don't.
void SetEveryAmount(int amount) {
    for (const auto& [type, entry] : state->powerUpsLink) entry.settings->Save().Amount = amount;
    RedrawBar();
}

// Called after the effect has been accepted. Used is raised last, so its listeners find the stock
// already lowered and the bar told.
void Spend(PUBehavior& behavior) {
    const PUSettings& settings = behavior.Settings();
    if (const AudioClip& sound = state->instance->activateSound) {
        AudioController::PlaySound(settings.CustomAudioClip().Handle(sound));
    }
    // A free power-up keeps its amount; otherwise 3 becomes 2.
    if (!settings.IsFree) --settings.Save().Amount;
    SaveController::MarkAsSaveIsRequired();
    if (state->bar) state->bar->OnPowerUpUsed(behavior);
    PUController::Used(settings.Type());
}

}  // namespace

void PUController::Init() {
    *state = {.instance = this};
    behaviorsContainer = SceneObject::Create("[POWER UPS]");
    for (const auto& settings : database.PowerUps()) {
        settings->InitialiseSave();
        settings->Init();

        const Ref<PUBehavior> behavior = Instantiate(settings->BehaviorTemplate(), behaviorsContainer.Get());
        behavior->InitialiseSettings(settings);
        // Stays inactive until InitBehaviors, as the game scene's objects are needed by then and
        // not here.
        CoreExtensions::ResetLocal(behavior->Object()).SetActive(false);
        state->activePowerUps.push_back(behavior);
        // Keyed by type: a second entry of the same type would replace the first here, while both
        // stayed in activePowerUps.
        state->powerUpsLink[settings->Type()] = {settings, behavior};
    }
}

void PUController::InitBehaviors() {
    for (const Ref<PUBehavior>& behavior : ActivePowerUps()) {
        behavior->Object().SetActive(true);
        behavior->Init();
    }
    // The UIGame page must exist by now, since its result is used without a check.
    state->bar = UIController::GetPage<UIGame>()->PowerUpsUIController();
    state->bar->Init(*this);
}

void PUController::UnloadStatic() {
    Used.Clear();
    state.Reset();
}

void PUController::GiveDebugAmount() {
    SetEveryAmount(kDebugAmount);
}

void PUController::ResetDebugAmount() {
    SetEveryAmount(0);
}

std::vector<Ref<PUBehavior>> PUController::ActivePowerUps() {
    // Hands out a copy, so the loops over it aren't disturbed by a change to the list. It is empty
    // when there is no controller.
    return state->instance ? state->activePowerUps : std::vector<Ref<PUBehavior>>();
}

Ref<PUUIController> PUController::PowerUpsUIController() {
    return state->bar;
}

Ref<PUBehavior> PUController::SelectedPU() {
    return state->selected;
}

// Null for an unregistered type. The Ref can also be empty for a registered one, once the
// behaviour's scene has gone.
Ref<PUBehavior> PUController::GetPowerUpBehavior(PUType type) {
    const Entry* entry = Registered(type);
    return entry ? entry->behavior : nullptr;
}

const PUSettings* PUController::FindSettings(PUType type) {
    const auto found = state->powerUpsLink.find(type);
    return found == state->powerUpsLink.end() ? nullptr : found->second.settings.get();
}

int PUController::GetPUAmount(PUType type) {
    const PUSettings* settings = FindSettings(type);
    return settings ? settings->Save().Amount : 0;
}

// The level

void PUController::OnLevelLoaded(int levelIndex) {
    // The bar counts levels from one: index 0 is passed on as 1.
    if (state->bar) state->bar->OnLevelLoaded(levelIndex + 1);
    for (const Ref<PUBehavior>& behavior : ActivePowerUps()) behavior->OnLevelLoaded();
}

void PUController::OnLevelEnded() {
    // The win comes in real time. Left open beneath its page, the offer would hold game time still for good.
    if (UIController::Current() && UIController::IsDisplayed<PUUIPurchasePanel>())
        UIController::HidePage<PUUIPurchasePanel>();
    // Dropped before the behaviours hear of the end, so none of them is still selected in
    // OnLevelEnded.
    UnselectPowerUp();
    for (const Ref<PUBehavior>& behavior : ActivePowerUps()) behavior->OnLevelEnded();
    if (state->bar) state->bar->OnLevelFinished();
}

void PUController::ResetBehaviors() {
    for (const Ref<PUBehavior>& behavior : ActivePowerUps()) behavior->ResetBehavior();
}

// Use

bool PUController::SelectPowerUp(PUType type) {
    const Ref<PUBehavior> behavior = GetPowerUpBehavior(type);
    if (!behavior) return false;
    // Selecting the same power-up again puts it back. This comes before the busy check, so a
    // selection can be dropped even then.
    if (behavior == state->selected) {
        UnselectPowerUp();
        return false;
    }
    // Refused before the current selection is touched, so pressing a busy power-up leaves another
    // one selected.
    if (behavior->IsBusy()) return false;

    // There is room for one selection, so the old one is told first. The new one is stored after
    // its button has been updated.
    UnselectPowerUp();
    behavior->OnSelected();
    if (state->bar) state->bar->OnPowerUpSelected(*behavior);
    state->selected = behavior;
    return true;
}

void PUController::UnselectPowerUp() {
    // Emptied before anyone is told, so a handler that asks sees no selection, and a nested call
    // returns at once.
    const Ref<PUBehavior> behavior = std::exchange(state->selected, nullptr);
    if (!behavior) return;
    behavior->OnDeselected();
    if (state->bar) state->bar->OnPowerUpUnselected();
}

void PUController::ApplyToElement(Ref<IClickableObject> clickable, Vec3 clickPosition) {
    const Ref<PUBehavior> behavior = state->selected;
    if (behavior && behavior->ApplyToElement(clickable, clickPosition)) {
        Haptic::Play(Haptic::HAPTIC_HARD);
        Spend(*behavior);
    }
    // The selection ends whether or not the press hit something. A miss costs no charge, but the
    // power-up has to be selected again.
    UnselectPowerUp();
}

bool PUController::UsePowerUp(PUType type) {
    const Ref<PUBehavior> behavior = GetPowerUpBehavior(type);
    if (!behavior || behavior->IsBusy()) return false;
    const bool hasActed = behavior->Activate();
    // The order matters: IsEnableDisable flips the switch, so it must run just once, after
    // Activate has declined and before IsActivated is read. For the preview line, the press that
    // switches it on is charged and the one that switches it off is free. The method still answers
    // false for both.
    if (hasActed || (behavior->IsEnableDisable() && behavior->IsActivated())) Spend(*behavior);
    return hasActed;
}

bool PUController::DisablePowerUp(PUType type) {
    const Ref<PUBehavior> behavior = GetPowerUpBehavior(type);
    // A switch that is off has nothing to take down.
    if (behavior && behavior->IsActivated()) behavior->DisablePowerUp();
    return false;
}

// Stock

bool PUController::PurchasePowerUp(PUType type) {
    const Entry* entry = Registered(type);
    if (!entry) return false;
    const PUSettings& settings = *entry->settings;
    // Nothing has been charged at this point. The caller gets false and finds the store opened.
    if (!settings.HasEnoughCurrency()) {
        ShellLinks::OpenStore();
        return false;
    }
    // The type was looked up first, so no currency is taken for a power-up that SetPowerUpAmount
    // would then ignore.
    CurrencyController::Substract(settings.CurrencyType(), settings.Price(), "PUPurchase");
    AddPowerUp(type, settings.PurchaseAmount());
    return true;
}

void PUController::AddPowerUp(PUType type, int amount) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits and then clamped: 2147483600 plus 100 is stored as 2147483647 instead of
    // overflowing.
    const std::int64_t sum = std::int64_t{GetPUAmount(type)} + amount;
    SetPowerUpAmount(type, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

void PUController::SetPowerUpAmount(PUType type, int amount) {
    const Entry* entry = Registered(type);
    if (!entry) return;
    // Writes through the settings, not the behaviour, so it works with no game scene loaded.
    entry->settings->Save().Amount = amount;
    SaveController::MarkAsSaveIsRequired();
    RedrawBar();
}

void PUController::ResetPowerUps() {
    SetEveryAmount(0);
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Varnholt
