// Scrolls a view to an item or a position. A smooth scroll runs in unscaled time, as a routine of the runner; without
// a runner the view jumps. Nothing happens to a view that lacks its content or its viewport.
#pragma once

#include "engine/scene/component.h"
#include "varnholt.h"

namespace engine {
class ScrollView;
}

namespace Varnholt::Framework {

class ScrollRectHelper {
public:
    static constexpr float kDuration = 0.25f;

    static void ScrollToIndex(Ref<ScrollView> scrollRect, int index, bool smooth = false, float duration = kDuration,
                              Component* runner = nullptr);
    static void ScrollToItem(Ref<ScrollView> scrollRect, Ref<SceneObject> target, bool smooth = false,
                             float duration = kDuration, Component* runner = nullptr);
    static void ScrollToNormalized(Ref<ScrollView> scrollRect, Vec2 normalized, bool smooth = false,
                                   float duration = kDuration, Component* runner = nullptr);
    // Along the view's own direction.
    static void ScrollToNormalized(Ref<ScrollView> scrollRect, float value, bool smooth = false,
                                   float duration = kDuration, Component* runner = nullptr);

    // The content's present offset counts in the result.
    static Vec2 CalculateNormalizedPosition(const ScrollView& scrollRect, const SceneObject& target);
    static bool IsValid(Ref<ScrollView> scrollRect);
};

}  // namespace Varnholt::Framework
