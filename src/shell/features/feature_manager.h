// What the panel manager needs of a level-gated feature, and the check that opens such a feature's panel by itself.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
}

namespace Varnholt::Framework {

class MainMenuButtons;
class UIBaseController;

class IManager {
public:
    virtual ~IManager() = default;

    virtual bool IsClaimBtnOn() const = 0;
    virtual void OnInitialized() = 0;  // as the panel manager above it starts
    virtual Ref<MainMenuButtons> MainMenuButton() const = 0;
    virtual void CheckScreenReady() = 0;
    // Whether the player has been shown the feature.
    virtual bool IsUnlocked() = 0;
    virtual void SetUnlocked() = 0;
    // Runs the action the first time that it is called at or above the feature's level.
    virtual void OpenPanelLevelReach(const Action& action) = 0;
};

// Sits on the object of the feature's manager and its panel controller.
class UICheckScreenReady final : public Component {
public:
    Ref<Button> _claimButton;
    int _depthSearch = 0;  // how many of the claim button's parents must be active too; negative for all

    // Opens the panel when the feature has just become available, or has something to claim.
    void CheckScreenReady();

private:
    bool HasClaim() const;

    Ref<IManager> _manager;
    Ref<UIBaseController> _baseController;
};

}  // namespace Varnholt::Framework
