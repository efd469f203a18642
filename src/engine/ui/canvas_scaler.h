// Scales the root canvas on its object, so that a layout made for one resolution suits every screen.
#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand,  // the canvas is at least the reference size in both directions
};

class CanvasScaler final : public Component {
public:
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value);
    ScreenMatchMode MatchMode() const { return matchMode; }
    void SetMatchMode(ScreenMatchMode value);
    // 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);

    float ScaleFor(Vec2 screenSize) const;

private:
    void OnEnable() override { Apply(); }
    void Apply();

    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0;
};

}  // namespace engine
