// The popup that tells the player, as the first screen shows, that the save file could not be read whole and that it
// was set aside. The next write of the save leaves a whole file, so a later launch says nothing.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt::Framework::Core {

class DamagedSaveNotice final : public Component {
public:
    static constexpr std::string_view kPartReadText =
        "Your saved progress could not be read in full. A copy of it was set aside, and all that could be read is "
        "kept.";
    static constexpr std::string_view kUnreadText =
        "Your saved progress could not be read. It was set aside, and the game starts afresh.";

    Ref<SceneObject> popup;  // built switched off
    Ref<Label> messageText;
    Ref<Button> closeButton;

    // Shows the popup where the save that this launch loaded was damaged. The loading sequence calls it once, as it
    // hands over to the first scene.
    static void ShowIfDamaged();
    // Whether it is on screen now: it covers play, as a page does.
    static bool IsShown();

private:
    void OnCreate() override;
};

}  // namespace Varnholt::Framework::Core
