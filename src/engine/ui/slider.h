// A control that picks a number from a range by pressing or dragging along it. Also serves as a progress bar.
#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    // Both are optional, and are anchored within their parents by the value. A filled image is filled instead.
    Ref<SceneObject> fillRect;
    Ref<SceneObject> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }

private:
    void OnEnable() override { ShowValue(); }
    void Follow(Vec2 screenPoint);
    void ShowValue();
    int Axis() const;
    bool IsReversed() const;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace engine
