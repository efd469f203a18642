// The ripple that runs over the board's dots when a level is cleared.
#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/level/grid_cell.h"
#include "game/waves/start_point.h"

namespace Varnholt {

class TransformWaveAnimation final : public Component {
public:
    AudioClip PositiveSound;

    // For a field of dots of its own.
    Ref<SceneObject> Parent;
    Template<> dotTemplate;
    std::vector<Ref<SceneObject>> dots;

    // The dots are the grid's cells, row by row. WaveAnimationUtility3D::OnComplete tells of the end.
    void PlayAnimation(StartPoint startPoint, std::span<const Ref<SceneObject>> gridDots, float height, float width);
    // On the grid of the last animation.
    GridCell GetOrigin(StartPoint point) const;

    void GenerateGridDots(float height, float width);
    static Vec3 GridToWorld(GridCell cell) { return Vec3(cell, 0); }

private:
    int columns = 0;  // cells in a column: the height
    int rows = 0;     // cells in a row: the width
};

}  // namespace Varnholt
