// The safe ways for an owner to stop the cases it keeps, all of which accept null; and scrolling a view to a target.
#pragma once

#include <span>

#include "presentation/tween/tween_case_collection.h"

namespace engine {
class ScrollView;
}

namespace Varnholt::Framework::Core::TweenExtensions {

bool ExistsAndActive(const TweenCasePtr& tweenCase);

// True when there was something to kill.
bool KillActive(const TweenCasePtr& tweenCase);
bool KillActive(const TweenCaseCollectionPtr& collection);
void KillActive(std::span<const TweenCasePtr> tweenCases);

// True when the case had not completed yet.
bool CompleteActive(const TweenCasePtr& tweenCase);
void CompleteActive(std::span<const TweenCasePtr> tweenCases);

// Slides the content so that the target, a world position, comes to where the content's pivot is at rest.
TweenCasePtr SnapToTarget(ScrollView& scrollRect, Vec3 target, float duration, float offsetX = 0, float offsetY = 0);
TweenCasePtr DoSnapTargetTop(ScrollView& scrollRect, SceneObject& target, float duration, float offsetX = 0,
                             float offsetY = 0);
TweenCasePtr DoSnapTargetBottom(ScrollView& scrollRect, SceneObject& target, float duration, float offsetX = 0,
                                float offsetY = 0);

}  // namespace Varnholt::Framework::Core::TweenExtensions
