// Makes the button on its object shrink and come back when it is clicked. Scaled time.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace Varnholt::Framework {

class ButtonClickEffect final : public Component {
public:
    float scaleDown = 0.9f;
    float duration = 0.1f;  // each way

    void AnimateClick();

private:
    void OnCreate() override;

    Vec3 originalScale{1};
};

}  // namespace Varnholt::Framework
