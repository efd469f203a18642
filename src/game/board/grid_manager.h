// The board: builds a level's dots and arrows, keeps those still to be cleared, charges moves, and runs the level's
// end. It hides while a screen is open.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/scene/component.h"
#include "game/arrow/arrow_factory.h"
#include "game/arrow/arrow_theme.h"
#include "game/board/board_cells.h"
#include "game/board/grid_dots.h"
#include "game/level/arrow_registry.h"
#include "game/level/game_condition_type.h"

namespace engine {
class Material;
}

namespace Varnholt {

class CubeRowManager;
class TransformWaveAnimation;
struct ArrowPath;
struct LevelData;

class GridManager final : public Component, public BoardSettings, public GridDots, public IBoardCells {
public:
    GameRenderMode renderMode = GameRenderMode::LineRenderer2D;
    GameConditionType GameConstrain = GameConditionType::Star;
    std::shared_ptr<Material> SpriteHeadMat;
    Template<> gridDotTemplate;  // without one the board has no dots
    Ref<SceneObject> gridRoot;   // holds every arrow and dot; switched off under a screen, so not this object
    // These three are looked up in the scene when they are not set.
    Ref<Camera> mainCamera;
    Ref<CubeRowManager> cubeRowManager;
    Ref<TransformWaveAnimation> _transformWaveAnimation;

    GridManager() : GridDots(*this, *this) {}

    // The live board, from its Init on.
    static Ref<GridManager> Instance();
    // A second board destroys its own object.
    void Init();
    // Builds the arrows that the session's save doesn't list as cleared. The level must outlive the board.
    void StartLevel(const LevelData* levelData, GameConditionType gameConstrain);
    void RestartLevel();

    void RegisterArrow(GridCell tail, Ref<Arrow> arrow) { arrows->Set(tail, arrow); }
    void UnregisterArrow(GridCell tail) { arrows->Remove(tail); }
    // The arrow has left: it is saved as cleared and counted, and the last one ends the level.
    void RemoveArrow(GridCell tail);
    void RemoveArrow(const Arrow& arrow);
    // A wrong arrow costs a move, once; one that slid out costs a move where moves are counted.
    void LoseLife(Arrow& arrow, bool isNotValidMove);
    void SetAllArrowsTheme(ArrowColorMode mode);
    void CompleteAllActiveMovements();

    const LevelData* CurrentLevel() const { return currentLevel; }
    std::vector<Ref<Arrow>> GetAllArrows() const;
    Ref<Arrow> GetArrowAt(GridCell tail) const { return arrows->Find(tail); }
    float GetTime() const { return timer; }
    int GetCompletedArrows() const { return completedArrows; }
    int GetTotalArrows() const { return totalArrows; }
    bool AllArrowCleared() const;

    bool IsInsideGrid(GridCell cell) const override;
    bool HasArrowAt(GridCell cell) const override;
    bool DoesArrowCrossDiagonal(GridCell from, GridCell to) const override;
    bool IsValidMove(GridCell cell) const { return IsInsideGrid(cell); }
    // The neighbours above, below, right and left that are inside the grid.
    std::vector<GridCell> GetValidMoves(GridCell cell) const;
    // Whether the head has such a neighbour that is not of its own body.
    bool CanArrowMove(const Arrow& arrow) const;
    // A board has no blockers, holes or portals.
    bool IsBlocked(GridCell) const { return false; }
    bool IsHole(GridCell) const { return false; }
    bool IsPortal(GridCell) const { return false; }
    GridCell GetPairedPortal(GridCell entry) const { return entry; }

    const std::shared_ptr<ICoordinateConverter>& GetCoordinateConverter();
    const std::shared_ptr<IMovementValidator>& GetMovementValidator() const { return movementValidator; }
    Bounds GetGridWorldBounds() const;
    float GetInitialOrthoSize() const;

private:
    GridCell GridSize() const;
    void CreateFactories();
    void SetupCamera();
    void InitLevel();
    void ClearBoard();
    Routine GenerateArrowsWithIntro(std::vector<const ArrowPath*> paths);
    Ref<Arrow> CreateArrow(const ArrowPath& path);

    void CountCleared(GridCell tail);
    void OnScreenOpen(bool isOpen);
    Routine EndLevelSoon();
    void OnAllArrowComplete();
    void OnGridAnimationComplete();

    const LevelData* currentLevel = nullptr;
    std::optional<ArrowFactory> arrowFactory;
    std::shared_ptr<ICoordinateConverter> coordinateConverter;
    std::shared_ptr<IMovementValidator> movementValidator;

    std::shared_ptr<ArrowRegistry> arrows = std::make_shared<ArrowRegistry>();
    std::vector<Ref<Arrow>> _wrongArrow;  // already charged for a wrong tap
    int totalArrows = 0;
    int completedArrows = 0;
    float timer = 0;
    RoutineHandle _generateArrowsRoutine;
    RoutineHandle levelEnd;
};

}  // namespace Varnholt
