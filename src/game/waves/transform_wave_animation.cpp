// The level-end ripple.
#include "game/waves/transform_wave_animation.h"

#include "engine/base/log.h"
#include "game/waves/wave_animation_utility_3d.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {

void TransformWaveAnimation::PlayAnimation(StartPoint startPoint, std::span<const Ref<SceneObject>> gridDots,
                                           float height, float width) {
    // A multiplier below 1 makes the pulse a dip: each dot shrinks to half its size and returns.
    constexpr WaveAnimationUtility3D::RadialWaveConfig kDip{.RestScale = Vec3(1), .PeakScaleMultiplier = 0.5f};
    // Both sizes are stored before GetOrigin() is called, since it reads them. Fractions are cut
    // off.
    columns = static_cast<int>(height);
    rows = static_cast<int>(width);
    if (PositiveSound) AudioController::PlaySound(PositiveSound);
    WaveAnimationUtility3D::PlayRipplePulseAnimation(gridDots, GetOrigin(startPoint), rows, kDip);
}

// The corners are cell indices, so they stop one short of the sizes: 5 cells across and 8 up give
// (4, 7) as the top right and (2, 3) as the centre.
GridCell TransformWaveAnimation::GetOrigin(StartPoint point) const {
    return StartPointIn(point, GridCell(0, 0), GridCell(rows - 1, columns - 1));
}

// Adds its dots to the end of the list, row by row from y = 0, with x running fastest.
void TransformWaveAnimation::GenerateGridDots(float height, float width) {
    if (!dotTemplate) return;
    SceneObject& container = SceneObject::Create("GridDots", Parent.Get());
    // A part of a cell still gets a dot: a width of 4.2 makes 5.
    for (int y = 0; y < CeilToInt(height); ++y) {
        for (int x = 0; x < CeilToInt(width); ++x) {
            const Ref<SceneObject> dot = Instantiate(dotTemplate, &container);
            dot->SetName(fmt::format("GridDot_{}_{}", x, y));
            dot->SetPosition(GridToWorld({x, y}));
            dots.push_back(dot);
        }
    }
}

}  // namespace Varnholt
