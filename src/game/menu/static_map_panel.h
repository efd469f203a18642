// Fills the menu's map with the current level and those after it, and labels the play button.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Varnholt {

class StaticMapPanel final : public Component {
public:
    static constexpr const char* BUTTON_TEXT = "LEVEL {0}";

    std::vector<Ref<SceneObject>> mapElementPositions;  // the current level's first
    Ref<Button> playButton;
    Ref<Label> playButtonText;
    Ref<Label> levelTypeText;

    void Init();
    void OnPlayButtonClicked();
};

}  // namespace Varnholt
