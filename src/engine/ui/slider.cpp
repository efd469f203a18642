/*
 * Converts between a pointer position, a value in the range and the anchors of the handle and
 * fill. Presses and drags go through Follow to SetValue, which stores and shows the value before
 * it notifies.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

void AnchorAlong(SceneObject& object, int axis, float from, float to) {
    Vec2 min = object.AnchorMin();
    Vec2 max = object.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    object.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping: with whole numbers, going from 0 to 0.3 stays at 0 and
    // reports nothing.
    if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    if (std::isnan(newValue)) return;
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Fits the old value into the new range; 8 in a range of 0 to 5 becomes 5 and is reported.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Follow(event.position);
}

void Slider::Follow(Vec2 screenPoint) {
    if (!IsInteractable()) return;
    const Ref<SceneObject> moving = handleRect ? handleRect : fillRect;
    // The moving part is anchored within its parent, so the parent is the track to measure along.
    const SceneObject& track = moving && moving->Parent() ? *moving->Parent() : Object();
    const Rect rect = track.LocalRect();
    const float along =
        InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], ScreenPointToLocal(track, screenPoint)[Axis()]);
    // On a track from 0 to 200, a press at 50 in a range of 0 to 10 gives 2.5, or 7.5 when
    // reversed.
    SetValue(Lerp(minValue, maxValue, IsReversed() ? 1 - along : along));
}

void Slider::ShowValue() {
    const float along = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    // Both anchors meet at the value, so the handle moves without being stretched.
    if (handleRect) AnchorAlong(*handleRect, Axis(), along, along);
    if (!fillRect) return;
    const Ref<Image> image = fillRect->GetComponent<Image>();
    if (image && image->Type() == ImageType::Filled) return image->SetFillAmount(NormalizedValue());
    // Reversed, the fill grows from the far end: a normalized value of 0.25 spans 0.75 to 1.
    AnchorAlong(*fillRect, Axis(), IsReversed() ? along : 0, IsReversed() ? 1 : along);
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

}  // namespace engine
