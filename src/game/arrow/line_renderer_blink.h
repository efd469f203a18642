// Flashes a line white, to point it out as a hint.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class LineRenderer;
}

namespace Varnholt {

class LineRendererBlink final : public Component {
public:
    static constexpr int kUntilStopped = -1;

    Ref<LineRenderer> lineRenderer;  // that of this object, when it is not set
    float blinkInterval = 0.2f;
    int blinkCount = 5;

    void StartBlink();
    void StopBlink();
    bool IsBlinking() const { return isBlinking; }
    // The line's own colours: a running blink returns to these.
    void SetColor(Color startColor, Color endColor);

private:
    void OnStart() override;
    void OnDisable() override { StopBlink(); }

    Routine BlinkRoutine();
    void Show(Color startColor, Color endColor) const;

    Color _originalStartColor;
    Color _originalEndColor;
    RoutineHandle _blinkRoutine;
    bool isBlinking = false;
};

}  // namespace Varnholt
