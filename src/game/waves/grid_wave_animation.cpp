// The wave over UI elements.
#include "game/waves/grid_wave_animation.h"

#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Varnholt {

// Every element takes its start values at once and then runs a sequence of its own, which waits in
// proportion to the distance from the origin. At 0.03 a unit, an element 100 units away starts
// after 3 seconds. Only the scale follows the given ease.
void WaveAnimationUtility::PlayWaveAnimation(std::span<const Ref<SceneObject>> elements, Vec2 origin, float duration,
                                             float delayMultiplier, std::optional<Vec3> startScale,
                                             std::optional<Vec3> endScale, float startAlpha, float endAlpha,
                                             motion::Ease ease) {
    for (const Ref<SceneObject>& element : elements) {
        if (!element) continue;
        // The fade needs a group, so an element without one gets it here and keeps it.
        const auto group = element->GetOrAddComponent<CanvasGroup>();
        element->SetLocalScale(startScale.value_or(Vec3(0)));
        group->SetAlpha(startAlpha);
        motion::Sequence::Create()
            .AppendInterval(Distance(element->AnchoredPosition(), origin) * delayMultiplier)
            .Append(motion::Scale(*element, endScale.value_or(Vec3(1)), duration).SetEase(ease))
            .Join(motion::Fade(*group, endAlpha, duration));
    }
}

// Without a template the old children are still removed, and the list stays empty.
void GridWaveAnimation::CreateGrid() {
    for (SceneObject* child : Object().Children()) child->Destroy();
    dots.clear();
    if (!dotTemplate) return;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Ref<SceneObject> dot = Instantiate(dotTemplate, &Object());
            // The y axis points up, so rows descend by negative steps: at a spacing of 30, row 2
            // and column 1 give (30, -60).
            dot->SetAnchoredPosition(Vec2(column, -row) * spacing);
            dot->SetLocalScale(0);
            dots.push_back(dot);
        }
    }
}

// Works on the dots as they stand, so CreateGrid() has to come first, with the same rows, columns
// and spacing, from which the origin is computed.
void GridWaveAnimation::PlayAnimation(StartPoint point) {
    WaveAnimationUtility::PlayWaveAnimation(dots, GetOrigin(point), duration, delayMultiplier, Vec3(0), Vec3(1), 0, 1,
                                            ease);
}

Vec2 GridWaveAnimation::GetOrigin(StartPoint point) const {
    // Gaps are counted, not dots: 20 columns at 30 span 570.
    const Vec2 extent = Vec2(columns - 1, rows - 1) * spacing;
    return StartPointIn(point, Vec2(0, -extent.y), Vec2(extent.x, 0));
}

}  // namespace Varnholt
