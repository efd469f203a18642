// Setters that reach a graphic's colour and rectangle, and snapping a scroll view to one of its items.
#pragma once

#include "core/extensions/scene_extensions.h"

namespace engine {
class Graphic;
class ScrollView;
}  // namespace engine

namespace Varnholt::Framework::Core::CoreExtensions {

Graphic& SetAlpha(Graphic& graphic, float alpha);

// Of the size delta.
void SetWidth(Graphic& graphic, float width);
float GetWidth(const Graphic& graphic);

SceneObject& SetAnchoredPositionX(Graphic& graphic, float x);
SceneObject& SetAnchoredPositionY(Graphic& graphic, float y);
float GetAnchoredPositionX(const Graphic& graphic);

// Moves the content so that the world point comes to the content's anchor. An axis that doesn't scroll goes to 0.
void SnapToTarget(ScrollView& scrollView, Vec3 target, float offsetX = 0, float offsetY = 0);
void SnapTargetTop(ScrollView& scrollView, const SceneObject& target, float offsetX = 0, float offsetY = 0);
void SnapTargetBottom(ScrollView& scrollView, const SceneObject& target, float offsetX = 0, float offsetY = 0);

bool IsTargetHigherThanViewport(const ScrollView& scrollView, const SceneObject& target);
// By the target's place in the content, however far that is scrolled.
bool IsTargetLowerThanViewport(const ScrollView& scrollView, const SceneObject& target);

}  // namespace Varnholt::Framework::Core::CoreExtensions
