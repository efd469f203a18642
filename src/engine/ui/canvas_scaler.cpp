#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vec2 value) {
    referenceResolution = {std::max(value.x, 1.f), std::max(value.y, 1.f)};
    Apply();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode value) {
    matchMode = value;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    match = Clamp01(value);
    Apply();
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    if (matchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    // A geometric mean: half way between twice as wide and half as high is the same scale.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Apply() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace engine
