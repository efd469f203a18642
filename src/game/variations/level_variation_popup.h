// Lets the player choose among a level's boards. A paid board is bought once, and stays unlocked.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt {

struct LevelData;

class LevelVariationPopup final : public Component {
public:
    Ref<SceneObject> popupPanel;
    Ref<SceneObject> variationsContainer;
    Template<> variationButtonTemplate;  // a button with a label below it; the board is drawn at its centre
    Ref<Button> closeButton;
    Sprite arrowHeadSprite;
    float arrowHeadRotationOffset = 0;  // degrees
    // Optional: opens the popup for the player's level, and is hidden when that has only one board.
    Ref<Button> openButton;

    static Ref<LevelVariationPopup> Instance();
    static bool IsVariationUnlocked(const LevelData& variation);
    static void UnlockVariation(const LevelData& variation);

    // The variations are the level database's own, and so outlive the popup.
    void ShowVariations(int displayLevelIndex, const std::vector<const LevelData*>& variations);
    // Pays for the board if need be, and starts it.
    void OnVariationClicked(const LevelData& variation);
    void ClosePopup();

    int CurrentDisplayLevelIndex() const { return currentDisplayLevelIndex; }

private:
    void OnCreate() override;
    void OfferCurrentLevel();
    void CreateVariationButton(const LevelData& variation);

    int currentDisplayLevelIndex = 0;
};

}  // namespace Varnholt
