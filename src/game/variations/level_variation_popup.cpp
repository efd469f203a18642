/*
 * Lets the player pick a variation of the current level from a popup and sells the paid ones for
 * coins. Creation closes the panel and ties the open button to the current level's variations;
 * each opening then rebuilds the entries, with a fresh price line and miniature. Clicking an entry
 * charges for it if it is still locked, stores the unlock in the preferences, hands the variation
 * to the level controller and starts play.
 */
#include "game/variations/level_variation_popup.h"

#include "economy/currency/currency_controller.h"
#include "engine/app/preferences.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/active_session.h"
#include "game/flow/game_data.h"
#include "game/flow/level_controller.h"
#include "game/flow/menu_controller.h"
#include "game/level/level_database.h"
#include "game/variations/mini_level.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {
namespace {

Static<Ref<LevelVariationPopup>> instance;

// Level 12 with the name "Spiral" gives "Unlocked_Variation_12_Spiral". Changing a variation's
// number or name therefore loses the unlocks players already have.
std::string UnlockKey(const LevelData& variation) {
    return fmt::format("Unlocked_Variation_{0}_{1}", variation.levelNumber, variation.name);
}

// Both the price line and the click ask this, so what is displayed and what is charged follow the
// same rule.
bool NeedsPayment(const LevelData& variation) {
    return variation.isPaid && !LevelVariationPopup::IsVariationUnlocked(variation);
}

std::string PriceLine(const LevelData& variation) {
    if (!NeedsPayment(variation)) return "<color=green>Free / Unlocked</color>";
    return fmt::format("<color=yellow>[Cost: {0} Coins]</color>", variation.coinCost);
}

}  // namespace

Ref<LevelVariationPopup> LevelVariationPopup::Instance() {
    return *instance;
}

bool LevelVariationPopup::IsVariationUnlocked(const LevelData& variation) {
    return Preferences::GetInt(UnlockKey(variation)) == 1;
}

void LevelVariationPopup::UnlockVariation(const LevelData& variation) {
    Preferences::SetInt(UnlockKey(variation), 1);
    Preferences::Save();
}

void LevelVariationPopup::OnCreate() {
    *instance = this;
    ClosePopup();
    if (closeButton) closeButton->onClick.Add(this, &LevelVariationPopup::ClosePopup);
    if (openButton) OfferCurrentLevel();
}

void LevelVariationPopup::OfferCurrentLevel() {
    const int level = ActiveSession::Current().DisplayLevelIndex();
    const std::vector<const LevelData*> variations = GameData::Data()->levelDatabase->GetLevelVariations(level);
    // A single variation leaves nothing to choose, so the button is hidden.
    openButton->Object().SetActive(variations.size() > 1);
    // The level and its list are copied into the handler, since these locals are gone by the time
    // of the click.
    openButton->onClick.Add(this, [this, level, variations] { ShowVariations(level, variations); });
}

void LevelVariationPopup::ShowVariations(int displayLevelIndex, const std::vector<const LevelData*>& variations) {
    currentDisplayLevelIndex = displayLevelIndex;
    popupPanel->SetActive(true);
    // Entries from the last opening go first, or they would be listed twice. Rebuilding also turns
    // a price into "Unlocked" after a purchase.
    for (SceneObject* button : variationsContainer->Children()) button->Destroy();
    for (const LevelData* variation : variations) CreateVariationButton(*variation);
}

void LevelVariationPopup::CreateVariationButton(const LevelData& variation) {
    if (!variationButtonTemplate) return Log::Error("The variation button template is missing.");

    SceneObject& button = *Instantiate(variationButtonTemplate, variationsContainer.Get());
    button.GetComponentInChildren<Label>()->SetText(variation.levelName + "\n" + PriceLine(variation));
    DrawMiniLevel(variation, button, {arrowHeadSprite, arrowHeadRotationOffset});
    // Keeps a reference to the level data, which must outlive the button.
    button.GetComponent<Button>()->onClick.Add(this, [this, &variation] { OnVariationClicked(variation); });
}

void LevelVariationPopup::OnVariationClicked(const LevelData& variation) {
    if (NeedsPayment(variation)) {
        // With 80 coins and a cost of 100 the click only logs and plays the error sound: nothing
        // is charged and the popup stays open.
        if (!CurrencyController::HasAmount(CurrencyType::Coins, variation.coinCost)) {
            Log::Info("Not enough coins!");
            AudioController::PlaySound(AudioController::AudioClips().actionError);
            return;
        }
        CurrencyController::Substract(CurrencyType::Coins, variation.coinCost, "Bought Variation");
        // From here NeedsPayment is false for this variation, so it is charged for only once.
        UnlockVariation(variation);
    }
    ClosePopup();
    // The choice is set before play is started.
    LevelController::SetSpecificVariationToLoad(&variation);
    MenuController::StopTweensAndPlay();
}

void LevelVariationPopup::ClosePopup() {
    if (popupPanel) popupPanel->SetActive(false);
}

}  // namespace Varnholt
