/*
 * Plays a two-step scale sequence on each click, measured from the scale recorded at creation.
 */
#include "shell/buttons/button_click_effect.h"

#include "engine/motion/tweens.h"
#include "engine/ui/button.h"

namespace Varnholt::Framework {

void ButtonClickEffect::OnCreate() {
    originalScale = Object().LocalScale();
    GetComponent<Button>()->onClick.Add(this, &ButtonClickEffect::AnimateClick);
}

void ButtonClickEffect::AnimateClick() {
    // A second click cuts the first short; as both steps use originalScale, the shrinking doesn't
    // build up.
    motion::Kill(Object());
    motion::Sequence::Create()
        .Append(motion::Scale(Object(), originalScale * scaleDown, duration))
        .Append(motion::Scale(Object(), originalScale, duration))
        .SetTarget(Object());
}

}  // namespace Varnholt::Framework
