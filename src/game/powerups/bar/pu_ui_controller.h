// The power-up bar of the game page: a button for each power-up, the banner that explains a selected one, and the
// text that rises after a use.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/powerups/pu_type.h"
#include "presentation/tween/tween_case.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Varnholt {

class PUBehavior;
class PUController;
class PUUIBehavior;

class PUUIController final : public Component {
public:
    Ref<SceneObject> containerTransform;
    Template<PUUIBehavior> itemTemplate;

    Ref<SceneObject> floatingTextRectTransform;
    Ref<Label> floatingText;
    float floatingTextDelay = 1;  // seconds that it rises for
    Ease::Type floatingTextEasing = Ease::Type::QuartOut;

    bool showSelectionPanel = false;
    Ref<SceneObject> selectionPanelObject;
    Ref<Image> selectionIconImage;
    Ref<Label> selectionDescriptionText;
    Ref<Button> selectionCloseButton;

    // Builds the buttons, switched off until the level is loaded.
    void Init(const PUController& controller);
    void OnLevelLoaded(int levelNumber);
    void OnLevelFinished();

    void OnPowerUpSelected(const PUBehavior& behavior);
    void OnPowerUpUnselected();
    void OnPowerUpUsed(const PUBehavior& behavior);
    void SpawnFloatingText(std::string_view text);

    const std::vector<Ref<PUUIBehavior>>& UIBehaviors() const { return uiBehaviors; }
    Ref<PUUIBehavior> GetPanel(PUType type) const;
    void RedrawPanels();
    // Showing brings back only the buttons that this level has.
    void ShowPanels();
    void ShowPanel(PUType type);
    void HidePanels();
    void HidePanel(PUType type);

private:
    void OnUpdate() override;
    void OnSelectionCloseButtonClicked();

    std::vector<Ref<PUUIBehavior>> uiBehaviors;
    float defaultFloatingTextWidth = 0;
    Vec2 defaultFloatingTextPosition{0};
    TweenCasePtr floatingTextTweenCase;
};

}  // namespace Varnholt
