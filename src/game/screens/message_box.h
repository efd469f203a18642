// A line of advice over the board, which bounces as it appears.
#pragma once

#include "presentation/tween/behaviors/bounce.h"

namespace engine {
class Label;
}

namespace Varnholt {

class MessageBox {
public:
    Ref<SceneObject> rectTransform;
    Ref<Label> messageText;
    SimpleBounce bounceEffect;

    SceneObject& RectTransform() const { return *rectTransform; }
    Ref<Label> MessageText() const { return messageText; }

    void Init();
    void Activate(std::string_view text, int fontSize);
    void Disable() { rectTransform->SetActive(false); }
    // Lifts the box above the tutorial overlay.
    void ActivateTutorial();
};

}  // namespace Varnholt
