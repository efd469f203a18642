// Starts the menu scene's services and pages, and leads from the menu into a level.
#pragma once

#include "engine/scene/component.h"
#include "presentation/values/callbacks.h"

namespace Varnholt::Framework::Core {
class UIController;
}

namespace Varnholt {

// The scene's particles, floating-text and power-up controllers are on this component's object.
class MenuController final : public Component {
public:
    Ref<UIController> uiController;
    Ref<SceneObject> loadingScreenUI;

    // Continues at the furthest level reached.
    static void OnPlayButtonClicked();
    // The same, and the menu keeps still while it is covered.
    static void StopTweensAndPlay();
    // Without a life it offers a refill first. Starting a level takes none.
    static void OnMapLevelClicked(int levelID);
    static void LoadGame(int levelID);
    // The menu has nothing to put away, so the callback runs at once.
    static void Unload(const SimpleCallback& onUnloaded);

private:
    void OnCreate() override;
};

}  // namespace Varnholt
