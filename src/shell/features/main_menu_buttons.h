// A feature's entry on the home screen: locked until a level is reached, with a badge for what waits behind it.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt::Framework {

struct RequiredLevelAsset {
    int ShowAfterLevel = 0;                // the level, from 1, at which the feature opens
    bool IsShowWhenLevelNotReach = false;  // before that its entry is shown locked, rather than hidden
};
BOOST_DESCRIBE_STRUCT(RequiredLevelAsset, (), (ShowAfterLevel, IsShowWhenLevelNotReach))

class MainMenuButtons final : public Component {
public:
    Ref<Label> Text;                         // else the first label on or below the object
    Ref<Button> MainButton;                  // else the one on the object
    Ref<SceneObject> ClaimRemainAmountRect;  // the badge; optional
    Ref<Label> ClaimRemainAmount;

    int PlayerLevel() const;
    bool IsLevelReach() const { return PlayerLevel() >= _requiredLevel; }

    // Below the level a tap names it; from then on a tap runs the action. Without isConfig the entry is hidden.
    void SetRequiredLevel(int requiredLevel, bool isShowWhenLevelNotReach, bool isConfig, Action engineAction);
    // Actions add up. They must not outlive what they capture.
    void AssgineAction(Action engineAction);
    void ShowToastMessage();

    void SetText(std::string_view text);
    void SetButtonInteractable(bool isInteractable);
    void EnableButton(bool isactive);  // shows or hides the whole entry
    // An empty text keeps the badge's old one.
    void RefreshCircle(bool isActive, std::string_view text);

private:
    void OnCreate() override { FindParts(); }
    void FindParts();

    int _requiredLevel = 0;
    bool _isShowWhenLevelNotReach = false;
};

}  // namespace Varnholt::Framework
