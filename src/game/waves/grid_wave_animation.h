// A grid of UI elements that grow and fade in as a wave passes over them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/waves/start_point.h"

namespace Varnholt {

class WaveAnimationUtility {
public:
    // The origin is an anchored position, and the scales run from 0 to 1 when they are not given.
    static void PlayWaveAnimation(std::span<const Ref<SceneObject>> elements, Vec2 origin, float duration,
                                  float delayMultiplier, std::optional<Vec3> startScale, std::optional<Vec3> endScale,
                                  float startAlpha, float endAlpha, motion::Ease ease);
};

class GridWaveAnimation final : public Component {
public:
    Template<> dotTemplate;
    int rows = 20;
    int columns = 20;
    float spacing = 30;
    float duration = 0.4f;
    float delayMultiplier = 0.03f;  // seconds for a canvas unit
    motion::Ease ease = motion::Ease::OutBack;
    std::vector<Ref<SceneObject>> dots;

    // Replaces the object's children with the dots, rightwards and downwards from its anchor.
    void CreateGrid();
    void PlayAnimation(StartPoint point);
    Vec2 GetOrigin(StartPoint point) const;
};

}  // namespace Varnholt
