// The markers of the board's cells. A dot is hidden until an arrow has vacated its cell.
// An operation on a cell without a dot does nothing.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/board/board_settings.h"
#include "game/level/grid_cell.h"

namespace Varnholt {

class GridDots {
public:
    // The host runs the routines. Both must outlive this.
    GridDots(Component& host, const GridDotSettings& settings) : host(host), settings(settings) {}

    // Row by row from the bottom: a cell's index is y × width + x.
    const std::vector<Ref<SceneObject>>& Dots() const { return _gridDots; }
    Ref<SceneObject> DotAt(GridCell cell) const;

    void EnableGridDot(GridCell cell, bool animate = false);
    void DisableGridDot(GridCell cell);
    // Pops the cells from the last to the first. The tail names the run, and a new run replaces that tail's old one.
    void AnimateGridDotsSequentially(GridCell tail, std::vector<GridCell> cells);
    void EnableGridDotsImmediately(GridCell tail, const std::vector<GridCell>& cells);
    // The cells after `from`, up to and including `to`.
    void EnableGridDotsAlongLine(GridCell from, GridCell to);
    void DisableGridDotsAlongLine(GridCell from, GridCell to);

    float GetScaleUpDuration() const;
    float GetScaleDownDuration() const;
    Vec3 GetNormalScaleVector() const;
    Vec3 GetHighlightScaleVector() const;
    Color GetHighlightColor() const;

protected:
    void CreateGridDots(const Template<>& dotTemplate, SceneObject* parent, GridCell size);
    // Destroying the objects is left to the owner of their parent.
    void ForgetGridDots();
    // Ends every pop first, so that none cuts into the wave that follows.
    void TurnGridDotsIntoStars();

private:
    struct DotRun {
        GridCell tail;
        std::vector<GridCell> cells;
        RoutineHandle routine;
    };

    void AnimateSingleGridDot(SceneObject& dot) const;
    Routine PopFromTail(std::vector<GridCell> cells);
    void StopRun(GridCell tail);

    Component& host;
    const GridDotSettings& settings;
    GridCell gridSize{0, 0};
    std::vector<Ref<SceneObject>> _gridDots;
    std::vector<DotRun> activeDotRoutines;
    Vec3 dotInitialScale{1};
};

}  // namespace Varnholt
