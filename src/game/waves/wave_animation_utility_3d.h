// Waves of scale that run over objects in the world, outwards from an origin. Destroyed elements are skipped, and a
// wave without any other plays nothing and reports no end.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/motion/tween.h"
#include "game/level/grid_cell.h"

namespace engine {
class SceneObject;
}

namespace Varnholt {

enum class RadialWaveType { Ripple, GridWave, ScaleFade };

class WaveAnimationUtility3D {
public:
    using Elements = std::span<const Ref<SceneObject>>;

    // Times are seconds.
    struct RadialWaveConfig {
        float Duration = 0.5f;           // of the scale-fade wave's tween
        float DelayMultiplier = 0.03f;   // its delay for a world unit
        std::optional<Vec3> RestScale;   // of the ripple and the grid wave; 1 when not set
        std::optional<Vec3> StartScale;  // of the scale-fade wave; 0 when not set
        motion::Ease Ease = motion::Ease::OutBack;
        float PeakScaleMultiplier = 1.3f;
        float WavePropagationTime = 0.6f;  // the ripple's delay for the farthest element
        float PulseDuration = 0.35f;
        float TotalWaveDuration = 1;  // the grid wave's delay for the farthest element
        float BandWidthFraction = 0.25f;
        float EdgeScaleFactor = 0.4f;  // what the scale-fade wave leaves of the farthest element
        float EdgeAlpha = 0;
    };

    static inline StaticEvent<> OnComplete;  // once for each wave, when its farthest element is done

    // A pulse that spreads in square rings. The elements are a grid's cells, row by row.
    static void PlayRipplePulseAnimation(Elements elements, GridCell originCell, int gridWidth,
                                         const std::optional<RadialWaveConfig>& config = std::nullopt);
    // A ripple needs a grid, so that type plays nothing here.
    static void PlayRadialWave(Elements elements, Vec3 origin, RadialWaveType type,
                               const std::optional<RadialWaveConfig>& config = std::nullopt);
    // From the start scale (0) to the end scale (1).
    static void PlayWaveAnimation(Elements elements, Vec3 origin, float duration, float delayMultiplier,
                                  std::optional<Vec3> startScale, std::optional<Vec3> endScale, motion::Ease ease);
    // A band of raised elements.
    static void PlayGridWaveAnimation(Elements elements, Vec3 origin, float totalWaveDuration, float bandWidthFraction,
                                      float peakScaleMultiplier, std::optional<Vec3> restScale);
    // Elements grow in, and end the smaller and fainter the farther out they lie.
    static void PlayRadialScaleFadeAnimation(Elements elements, Vec3 origin, float duration, float delayMultiplier,
                                             float edgeScaleFactor, float edgeAlpha, std::optional<Vec3> startScale,
                                             motion::Ease ease);

    static void EffectDone(std::vector<motion::Sequence>& sequences);
};

}  // namespace Varnholt
