// Making, showing and popping dots.
#include "game/board/grid_dots.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/motion/tweens.h"
#include "engine/render/sprite_renderer.h"

namespace Varnholt {
namespace {

// Lays one hidden dot per cell in a flat list and shows, pops or hides dots by cell. The cell
// operations go through DotAt, which turns a cell into an index by the grid's width, so the list
// and the grid size must change together. Each sequential pop is kept as a run under its arrow's
// tail, so that it can be stopped or finished early. Creating appends to the list, so an old
// board's dots must be forgotten before new ones are made.
constexpr int kDotSortingOrder = -1;
constexpr float kDotDepth = 0.1f;  // the arrows' lines have the same sorting order, and the nearer one is on top
constexpr int kLongestLine = 1000;

// Stands in for settings that are zero, negative or clear.
const GridDotSettings kDefaults;

float PositiveOr(float value, float fallback) {
    return value > 0 ? value : fallback;
}

// A material tints the sprite as well, so a dot takes its colour in one of the two only.
void Paint(SceneObject& dot, Color color) {
    if (const auto sprite = dot.GetComponent<SpriteRenderer>()) {
        sprite->SetColor(color);
    } else if (const auto renderer = dot.GetComponent<Renderer>()) {
        renderer->OwnMaterial()->SetMainColor(color);
    }
}

// From (2, 5) to (2, 2) the step is (0, -1), which gives (2, 4), (2, 3) and (2, 2). Equal ends
// give that one cell.
std::vector<GridCell> CellsAfter(GridCell from, GridCell to) {
    const GridCell step(Clamp(to.x - from.x, -1, 1), Clamp(to.y - from.y, -1, 1));
    std::vector<GridCell> cells;
    // The limit ends a walk that misses its target: from (0, 0) to (2, 1) the step is (1, 1),
    // which passes (1, 1) and (2, 2) and never meets (2, 1).
    for (GridCell cell = from + step; cell != to && cells.size() < kLongestLine; cell += step) cells.push_back(cell);
    cells.push_back(to);
    return cells;
}

}  // namespace

void GridDots::CreateGridDots(const Template<>& dotTemplate, SceneObject* parent, GridCell size) {
    if (!dotTemplate) return;
    gridSize = size;
    SceneObject& container = SceneObject::Create("GridDots", parent);
    // This loop order is what DotAt's index relies on.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            SceneObject& dot = *Instantiate(dotTemplate, &container);
            dot.SetName(fmt::format("GridDot_{}_{}", x, y));
            dot.SetPosition({x, y, kDotDepth});
            dot.SetEulerAngles(Vec3(0));
            dot.SetActive(false);
            Paint(dot, settings.gridDotColor);
            if (const auto sprite = dot.GetComponent<SpriteRenderer>()) sprite->SetSortingOrder(kDotSortingOrder);
            _gridDots.push_back(dot);
        }
    }
    // Read before any pop changes it; it serves as the normal scale when the settings give none.
    if (!_gridDots.empty()) dotInitialScale = _gridDots.front()->LocalScale();
}

void GridDots::ForgetGridDots() {
    for (const DotRun& run : activeDotRoutines) run.routine.Stop();
    activeDotRoutines.clear();
    _gridDots.clear();
    // With a zero size DotAt finds no cell inside, so no later call can index the emptied list.
    gridSize = {0, 0};
}

void GridDots::TurnGridDotsIntoStars() {
    // Taking the list out leaves no run behind for a later StopRun to find.
    for (const DotRun& run : std::exchange(activeDotRoutines, {})) {
        if (!run.routine) continue;
        run.routine.Stop();
        // Cells the run had not reached yet are shown at once, so that they take part as stars
        // too.
        for (const GridCell& cell : run.cells) EnableGridDot(cell);
    }
    for (const Ref<SceneObject>& dot : _gridDots) {
        if (!dot) continue;
        // A pop still under way would write its own scale and colour over the star's.
        motion::Kill(*dot);
        dot->SetLocalScale(1);
        Paint(*dot, settings.starColor);
        if (const auto sprite = dot->GetComponent<SpriteRenderer>()) sprite->SetSprite(settings.StarSprite);
    }
}

Ref<SceneObject> GridDots::DotAt(GridCell cell) const {
    // Each axis needs its own check: at width 5, cell (5, 0) would otherwise give index 5, the dot
    // of (0, 1).
    if (cell.x < 0 || cell.y < 0 || cell.x >= gridSize.x || cell.y >= gridSize.y) return {};
    return _gridDots[cell.y * gridSize.x + cell.x];
}

void GridDots::EnableGridDot(GridCell cell, bool animate) {
    const Ref<SceneObject> dot = DotAt(cell);
    if (!dot) return;
    // Ends an earlier pop of the same dot, which would go on changing the scale and colour set
    // below.
    motion::Kill(*dot);
    dot->SetActive(true);
    dot->SetLocalScale(GetNormalScaleVector());
    Paint(*dot, settings.gridDotColor);
    if (animate) AnimateSingleGridDot(*dot);
}

void GridDots::DisableGridDot(GridCell cell) {
    const Ref<SceneObject> dot = DotAt(cell);
    if (!dot) return;
    motion::Kill(*dot);
    dot->SetActive(false);
}

void GridDots::AnimateSingleGridDot(SceneObject& dot) const {
    const auto show = [this, &dot](float peak) {
        // One number, the peak, drives both scale and colour from 0 to 1 and back. The scale is
        // not clamped, so an ease that overshoots can take the dot past its highlight size.
        dot.SetLocalScale(LerpUnclamped(GetNormalScaleVector(), GetHighlightScaleVector(), peak));
        Paint(dot, Lerp(settings.gridDotColor, GetHighlightColor(), peak));
    };
    motion::Sequence::Create()
        .Append(motion::Value(0, 1, GetScaleUpDuration(), show).SetEase(settings.scaleUpEase))
        .Append(motion::Value(1, 0, GetScaleDownDuration(), show).SetEase(settings.scaleDownEase))
        .SetTarget(dot)
        .SetOwner(host);
}

void GridDots::AnimateGridDotsSequentially(GridCell tail, std::vector<GridCell> cells) {
    StopRun(tail);
    // The routine gets its own copy; the original moves into the run below, where
    // TurnGridDotsIntoStars needs it to finish the job.
    const RoutineHandle routine = host.StartRoutine(PopFromTail(cells));
    activeDotRoutines.push_back({tail, std::move(cells), routine});
}

Routine GridDots::PopFromTail(std::vector<GridCell> cells) {
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        EnableGridDot(*cell, true);
        co_await Seconds(PositiveOr(settings.delayBetweenDots, kDefaults.delayBetweenDots));
    }
}

// Also drops the runs that have ended.
void GridDots::StopRun(GridCell tail) {
    for (const DotRun& run : activeDotRoutines) {
        if (run.tail == tail) run.routine.Stop();
    }
    // A handle that tests false marks a run as over. Erasing waits until the loop is done, as it
    // would upset the iteration.
    std::erase_if(activeDotRoutines, [](const DotRun& run) { return !run.routine; });
}

void GridDots::EnableGridDotsImmediately(GridCell tail, const std::vector<GridCell>& cells) {
    // Otherwise the old run would go on popping cells that are already shown.
    StopRun(tail);
    for (const GridCell& cell : cells) EnableGridDot(cell);
}

void GridDots::EnableGridDotsAlongLine(GridCell from, GridCell to) {
    for (const GridCell& cell : CellsAfter(from, to)) EnableGridDot(cell);
}

void GridDots::DisableGridDotsAlongLine(GridCell from, GridCell to) {
    for (const GridCell& cell : CellsAfter(from, to)) DisableGridDot(cell);
}

float GridDots::GetScaleUpDuration() const {
    return PositiveOr(settings.scaleUpDuration, kDefaults.scaleUpDuration);
}

float GridDots::GetScaleDownDuration() const {
    return PositiveOr(settings.scaleDownDuration, kDefaults.scaleDownDuration);
}

Vec3 GridDots::GetNormalScaleVector() const {
    return settings.normalScale > 0 ? Vec3(settings.normalScale) : dotInitialScale;
}

Vec3 GridDots::GetHighlightScaleVector() const {
    // A set scale is absolute, while the default is a factor on the dot's own scale.
    return settings.highlightScale > 0 ? Vec3(settings.highlightScale) : dotInitialScale * kDefaults.highlightScale;
}

Color GridDots::GetHighlightColor() const {
    // A clear colour counts as not set.
    return settings.highlightColor == Color::Clear ? kDefaults.highlightColor : settings.highlightColor;
}

}  // namespace Varnholt
