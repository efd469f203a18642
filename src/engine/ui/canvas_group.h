// Fades, locks or lets taps through everything on and below its object. Nested groups combine.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    // A group that has faded out still takes taps.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    // Off, the controls in the group are hit but don't answer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Off, pointers pass through to what lies beneath.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
