// Building a level, counting its arrows off, and ending it.
#include "game/board/grid_manager.h"

#include <algorithm>

#include "core/events/game_controller_events.h"
#include "core/save/save_controller.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/arrow/arrow.h"
#include "game/board/camera_fit.h"
#include "game/cubes/cube_row_manager.h"
#include "game/flow/active_session.h"
#include "game/flow/game_controller.h"
#include "game/flow/level_controller.h"
#include "game/level/level_representation.h"
#include "game/waves/transform_wave_animation.h"
#include "game/waves/wave_animation_utility_3d.h"
#include "util/reflection/enum_extension.h"

namespace Varnholt {
namespace {

// Starting a level makes the helpers, fits the camera and builds the board; a restart only builds
// the board again. Both ways of removing an arrow meet in CountCleared, which saves and counts it
// and, after the last one, starts the end: a pause, dots into stars, a wave, another pause, then
// GameComplete. Arrows are registered by their tail cell, and the save uses the same key. The
// handles of the intro and of the end are kept so that a rebuild can stop both before it touches
// the objects.
constexpr float kSecondsBeforeWave = 1;
constexpr float kSecondsBeforeWin = 1;
constexpr GridCell kNeighbourSteps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

Static<Ref<GridManager>> instance;

std::string CellText(GridCell cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

void WarnOfMissingArrow(std::string_view where) {
    Log::Warning("Tried to remove arrow that doesn't exist at: {}", where);
}

// The key is the tail, the body's last cell, which must stay the same cell that CountCleared
// saves. The body must not be empty.
bool IsClearedInSave(const ArrowPath& path) {
    const ActiveSession& session = ActiveSession::Current();
    return session.Save().IsArrowCleared(session.Board(), path.body.back());
}

}  // namespace

Ref<GridManager> GridManager::Instance() {
    return *instance;
}

void GridManager::Init() {
    // Calling Init again on the live board passes this check and changes nothing.
    if (*instance && instance->Get() != this) return Object().Destroy();
    *instance = this;
}

// Building

void GridManager::StartLevel(const LevelData* levelData, GameConditionType gameConstrain) {
    currentLevel = levelData;
    GameConstrain = gameConstrain;
    // Must come before CreateFactories, which hands the camera to the coordinate converter.
    if (!mainCamera) mainCamera = Camera::Main();
    CreateFactories();
    SetupCamera();
    InitLevel();

    // Removing first keeps a second StartLevel on the same board from listening twice; the resize
    // event below is treated alike.
    GameControllerEvents::OnScreenOpen.RemoveListener(this, &GridManager::OnScreenOpen);
    GameControllerEvents::OnScreenOpen.AddListener(this, &GridManager::OnScreenOpen);
    Screen::OnResized.RemoveAll(this);
    Screen::OnResized.Add(this, &GridManager::SetupCamera);
}

void GridManager::RestartLevel() {
    // The save is read again, so arrows it lists as cleared stay off the board. Camera and
    // factories are kept.
    InitLevel();
}

void GridManager::CreateFactories() {
    arrowFactory.emplace(renderMode, *this);
    coordinateConverter = arrowFactory->CreateCoordinateConverter(mainCamera);
    movementValidator = arrowFactory->CreateMovementValidator();
}

void GridManager::SetupCamera() {
    if (currentLevel && mainCamera) FitCamera(*mainCamera, GridSize(), *this);
}

void GridManager::InitLevel() {
    if (!currentLevel) return Log::Error("No LevelData assigned!");
    ClearBoard();
    // The dots must exist before the loop below, since enabling a cell without a dot does nothing.
    CreateGridDots(gridDotTemplate, gridRoot.Get(), GridSize());

    // These point into the level's own list, which must not change while the arrows are being
    // made.
    std::vector<const ArrowPath*> pathsLeft;
    for (const ArrowPath& path : currentLevel->arrowPaths) {
        if (!path.IsArrow()) continue;
        if (IsClearedInSave(path)) {
            EnableGridDotsImmediately(path.body.back(), path.body);
        } else {
            pathsLeft.push_back(&path);
        }
    }
    // Counts only what is left: with 10 arrows and 4 of them cleared in the save, play starts at 0
    // of 6.
    totalArrows = static_cast<int>(pathsLeft.size());
    completedArrows = 0;
    timer = currentLevel->Duration;

    _generateArrowsRoutine = StartRoutine(GenerateArrowsWithIntro(std::move(pathsLeft)));
    // With nothing left to remove, CountCleared will not run, so the end has to be started here.
    if (totalArrows == 0) levelEnd = StartRoutine(EndLevelSoon());
}

void GridManager::ClearBoard() {
    _generateArrowsRoutine.Stop();
    // Keeps a pending end of the old board from playing its wave over the new one.
    levelEnd.Stop();
    WaveAnimationUtility3D::OnComplete.RemoveAll(this);
    // Stops the running pops before their dots are destroyed below.
    ForgetGridDots();
    // The registry is emptied, not replaced, because LevelRepresentation shares it.
    arrows->Clear();
    if (!gridRoot) return;
    for (SceneObject* child : gridRoot->Children()) {
        child->SetActive(false);  // so that no old arrow acts on the new board before the frame ends
        child->Destroy();
    }
}

Routine GridManager::GenerateArrowsWithIntro(std::vector<const ArrowPath*> paths) {
    std::vector<Ref<Arrow>> created;
    for (const ArrowPath* path : paths) created.push_back(CreateArrow(*path));
    if (LevelRepresentation* level = LevelController::LevelRepresentation()) {
        level->Arrows = arrows;
        // The count comes from the registry, so it is right only after all arrows are made.
        level->SetTotalArrow(arrows->Count());
        level->SetCompleteArrow(0);
    }

    std::vector<RoutineHandle> intros;
    for (const Ref<Arrow>& arrow : created) {
        arrow->SetIntroAnimSpeed(introAnimSpeed);
        // All intros start before the first is awaited, so they play together: lengths of 1, 3 and
        // 2 seconds take 3 in all, not 6.
        intros.push_back(arrow->PlayIntroAnimation());
    }
    // This is the routine's first wait. Arrows and totals are complete by now, and stopping it
    // here only ends the waiting.
    for (const RoutineHandle& intro : intros) co_await intro;
}

Ref<Arrow> GridManager::CreateArrow(const ArrowPath& path) {
    SceneObject& object = SceneObject::Create("Arrow_" + CellText(path.body.front()), gridRoot.Get());
    const auto arrow = object.AddComponent<Arrow>();
    const auto renderer = arrowFactory->CreateArrowRenderer(object, path.body, path.color);
    const auto head = arrowFactory->CreateArrowHead(path.body.front(), object, path.color,
                                                    renderer.As<IClickableObjectRenderer>(), Vec3(0));
    arrow->Initialize(path, head, renderer, movementValidator, coordinateConverter, path.color);

    // Cubes are optional: without a manager the arrow is made all the same, and the next arrow
    // looks again.
    if (!cubeRowManager) cubeRowManager = CubeRowManager::Instance();
    if (cubeRowManager) cubeRowManager->GenerateCubesForArrow(path);
    return arrow;
}

// Play

void GridManager::RemoveArrow(GridCell tail) {
    // Unlike the overload for an arrow, this one also tells LevelController of the removal.
    if (!arrows->Remove(tail)) return WarnOfMissingArrow(CellText(tail));
    LevelController::OnArrowRemoved();
    CountCleared(tail);
}

void GridManager::RemoveArrow(const Arrow& arrow) {
    // The tail must still lead to this very arrow. A second call for the same arrow, or one for an
    // arrow since replaced at that tail, only warns and is not counted.
    if (GetArrowAt(arrow.TailPosition()).Get() != &arrow) return WarnOfMissingArrow(arrow.Object().Name());
    arrows->Remove(arrow.TailPosition());
    CountCleared(arrow.TailPosition());
}

void GridManager::CountCleared(GridCell tail) {
    const ActiveSession& session = ActiveSession::Current();
    session.Save().ClearArrow(session.Board(), tail);
    SaveController::MarkAsSaveIsRequired();

    ++completedArrows;
    // Must come before the check below, which asks LevelRepresentation and not this board's
    // counters.
    if (LevelRepresentation* level = LevelController::LevelRepresentation()) level->SetCompleteArrow(completedArrows);
    Log::Info("Arrows: {} / {}", completedArrows, totalArrows);
    if (AllArrowCleared()) levelEnd = StartRoutine(EndLevelSoon());
}

void GridManager::LoseLife(Arrow& arrow, bool isNotValidMove) {
    if (isNotValidMove) {
        // Three wrong taps on one arrow cost one move and send one event, whatever the game
        // condition.
        if (std::ranges::count(_wrongArrow, Ref(arrow)) > 0) return;
        GameControllerEvents::OnWrongObjectClicked.Dispatch(true);
        _wrongArrow.push_back(arrow);
        LevelController::SubstractMove();
    } else if (GameConstrain == GameConditionType::Moves || GameConstrain == GameConditionType::Moves_and_Time) {
        LevelController::SubstractMove();
    }
}

void GridManager::SetAllArrowsTheme(ArrowColorMode mode) {
    for (const Ref<Arrow>& arrow : GetAllArrows()) arrow->SetTheme(mode);
}

void GridManager::OnScreenOpen(bool isOpen) {
    // Movements are brought to their end before the root that holds the arrows is switched off.
    if (isOpen) CompleteAllActiveMovements();
    if (gridRoot) gridRoot->SetActive(!isOpen);
}

void GridManager::CompleteAllActiveMovements() {
    // Nothing should go on waiting for intros that are about to be cut short.
    _generateArrowsRoutine.Stop();
    if (!gridRoot) return;
    for (const Ref<Arrow>& arrow : gridRoot->GetComponentsInChildren<Arrow>(true)) arrow->CompleteActiveMovements();
}

// The level's end

Routine GridManager::EndLevelSoon() {
    // levelEnd covers this wait, so a rebuild within it cancels the end.
    co_await Seconds(kSecondsBeforeWave);
    OnAllArrowComplete();
}

void GridManager::OnAllArrowComplete() {
    if (!_transformWaveAnimation) _transformWaveAnimation = Scenes::FindFirst<TransformWaveAnimation>();
    // Done before the check below, so the dots become stars even when no wave follows.
    TurnGridDotsIntoStars();
    // A wave over no dots never reports its end.
    if (!_transformWaveAnimation || Dots().empty()) return OnGridAnimationComplete();

    const Vec2 size(GridSize());
    // Height goes before width: a board 5 wide and 8 high passes 8, then 5.
    _transformWaveAnimation->PlayAnimation(EnumExtension::GetRandom<StartPoint>(), Dots(), size.y, size.x);
    WaveAnimationUtility3D::OnComplete.Add(this, &GridManager::OnGridAnimationComplete);
}

void GridManager::OnGridAnimationComplete() {
    // The event is not this board's own, so it must let go here, or a later wave would complete
    // the game again.
    WaveAnimationUtility3D::OnComplete.RemoveAll(this);
    motion::DelayedCall(kSecondsBeforeWin, GameController::GameComplete).SetOwner(*this);
}

// Queries

std::vector<Ref<Arrow>> GridManager::GetAllArrows() const {
    // A copy, so a caller may remove arrows while going through it.
    std::vector<Ref<Arrow>> all;
    for (const ArrowRegistry::Entry& entry : arrows->Entries()) all.push_back(entry.arrow);
    return all;
}

bool GridManager::AllArrowCleared() const {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    // Without a LevelRepresentation this is false, and CountCleared then does not start the end.
    return level && level->AllArrowComplete();
}

bool GridManager::IsInsideGrid(GridCell cell) const {
    return currentLevel && currentLevel->Contains(cell);
}

bool GridManager::HasArrowAt(GridCell cell) const {
    // The registry knows arrows by tail only, so every body has to be searched.
    return std::ranges::any_of(arrows->Entries(),
                               [=](const auto& entry) { return BodyCovers(entry.arrow->Body(), cell); });
}

bool GridManager::DoesArrowCrossDiagonal(GridCell from, GridCell to) const {
    return std::ranges::any_of(arrows->Entries(),
                               [=](const auto& entry) { return BodyCrossesStep(entry.arrow->Body(), from, to); });
}

std::vector<GridCell> GridManager::GetValidMoves(GridCell cell) const {
    std::vector<GridCell> neighbours;
    for (const GridCell& step : kNeighbourSteps) {
        if (IsInsideGrid(cell + step)) neighbours.push_back(cell + step);
    }
    return neighbours;
}

bool GridManager::CanArrowMove(const Arrow& arrow) const {
    // Looks one step around the head and ignores other arrows. Whether an arrow may leave is
    // decided by MovementValidator::CanMove.
    return std::ranges::any_of(GetValidMoves(arrow.Body().front()),
                               [&](GridCell cell) { return !BodyCovers(arrow.Body(), cell); });
}

const std::shared_ptr<ICoordinateConverter>& GridManager::GetCoordinateConverter() {
    // Serves callers that come before StartLevel, which makes a new converter; a pointer copied
    // earlier keeps the old one.
    if (!coordinateConverter) CreateFactories();
    return coordinateConverter;
}

GridCell GridManager::GridSize() const {
    // Without a level the size is zero, and the bounds and camera size are worked out from that.
    return currentLevel ? currentLevel->Size() : GridCell(0, 0);
}

Bounds GridManager::GetGridWorldBounds() const {
    return GridWorldBounds(GridSize());
}

float GridManager::GetInitialOrthoSize() const {
    return FittedOrthoSize(GridSize(), *this);
}

}  // namespace Varnholt
