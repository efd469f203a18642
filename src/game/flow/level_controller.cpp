// Loading and resuming a level, and its countdown and move counter.
#include "game/flow/level_controller.h"

#include "core/events/game_controller_events.h"
#include "core/save/save_controller.h"
#include "core/timers/gameplay_timer.h"
#include "engine/base/log.h"
#include "game/arrow/arrow_parts.h"
#include "game/board/grid_manager.h"
#include "game/flow/active_session.h"
#include "game/flow/game_controller.h"
#include "game/flow/gameplay_move.h"
#include "game/level/level_database.h"
#include "game/level/level_representation.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {
namespace {

constexpr int kStarBudget = 3;
constexpr int kSpareMoves = 3;  // beyond one for each path

// Shared by the static methods. The level, countdown and counter stay here until the next load
// replaces them, and the database pointer is borrowed from the game data.
struct State {
    Ref<LevelController> controller;
    const LevelDatabase* database = nullptr;
    std::unique_ptr<LevelRepresentation> level;
    std::unique_ptr<GameplayTimer> timer;
    std::unique_ptr<GameplayMove> moves;
    bool isLevelLoaded = false;
    int displayedLevelIndex = 0;
    Ref<IArrowInputHandler> selectedArrow;
    const LevelData* variationToLoad = nullptr;
};
Static<State> state;

// A limit set on the level comes first. With maxMoves at 8 the budget is 8; with 0 and 12 arrow
// paths it is 3 under the Star condition and 15 under the others.
int MoveBudget(const LevelData& level, GameConditionType condition) {
    if (level.maxMoves > 0) return level.maxMoves;
    if (condition == GameConditionType::Star) return kStarBudget;
    return static_cast<int>(level.arrowPaths.size()) + kSpareMoves;
}

// Listens to both the countdown and the move counter. A board whose arrows are all complete is not
// failed, even if its budget has just run out.
void OnBudgetSpent() {
    if (!state->level->AllArrowComplete()) GameController::GameOver(true, 0);
}

void SetupTimer(const LevelData& level) {
    state->timer = std::make_unique<GameplayTimer>();
    state->timer->OnTimerFinished.Add(OnBudgetSpent);
    state->timer->SetMaxTime(level.Duration);
}

void SetupMoves(const LevelData& level, GameConditionType condition) {
    const ActiveSession& session = ActiveSession::Current();
    const int savedMoves = session.Save().SavedMoves(session.Board());  // SetMaxMove overwrites it
    state->moves = std::make_unique<GameplayMove>();
    state->moves->OnMoveFinished.Add(OnBudgetSpent);
    state->moves->IsInfinite = level.infiniteMoves;
    state->moves->SetMaxMove(MoveBudget(level, condition));
    // Restores a resumed count without touching the maximum. With a budget of 10 and 4 saved,
    // SetMaxMove writes 10 to both and this puts the count, and the save, back to 4.
    if (savedMoves > 0) state->moves->SetCurrentMove(savedMoves);
}

}  // namespace

void LevelController::Init(const Varnholt::LevelDatabase* levelDatabase, GameConditionType gameConstrain) {
    state->controller = this;
    if (!levelDatabase) {
        Log::Error("[LevelController] The level database is not set. Check the game data asset.");
        return;
    }
    state->database = levelDatabase;
    _gameConstrain = gameConstrain;
    state->isLevelLoaded = false;
    // Removed before it is added, so that running Init for each new scene leaves a single
    // subscription.
    GameControllerEvents::OnSettingBack.RemoveListener(SettingBackButtonPressed);
    GameControllerEvents::OnSettingBack.AddListener(SettingBackButtonPressed);

    ActiveSession& session = ActiveSession::Current();
    const int displayIndex = session.DisplayLevelIndex();
    LoadLevel(displayIndex, session.GetLevelIndex(displayIndex), false);
}

// Init must have run with a database first, since the database and the controller are used here
// without a check.
void LevelController::LoadLevel(int displayedLevelIndex, int levelIndex, bool /*firstStart*/) {
    state->displayedLevelIndex = displayedLevelIndex;
    // Taking the variation also clears it, so the next load goes back to the database even if this
    // one is aborted.
    const LevelData* level = std::exchange(state->variationToLoad, nullptr);
    if (!level) level = state->database->GetLevel(levelIndex);
    if (!level) {
        Log::Error("[LevelController] Failed to load LevelData at index {0}. Aborting.", levelIndex);
        return;
    }

    ActiveSession& session = ActiveSession::Current();
    // Compared by address, so a requested variation that is the database's own entry for this
    // index is played as the ordinary board.
    const bool isVariation = level != state->database->GetLevel(levelIndex);
    session.PlayBoard(isVariation ? level->name : "");
    // No saved moves means there is no attempt to resume. Its cleared arrows are dropped before
    // the board is built, so a full budget does not meet a half-empty board.
    if (session.Save().SavedMoves(session.Board()) <= 0) {
        session.Save().ResetProgress(session.Board());
        SaveController::Save(true);
    }

    const GameConditionType condition = state->controller->_gameConstrain;
    // Must exist before SetupGameConstrain, which reads the level's data and lose condition from
    // it.
    state->level = std::make_unique<Varnholt::LevelRepresentation>(*level, condition);
    state->controller->gridManager->StartLevel(level, condition);
    SetupGameConstrain();

    // Set before the event is raised, so a listener that calls InvokeOrWait runs its callback at
    // once instead of waiting for another load.
    state->isLevelLoaded = true;
    LevelLoaded();
    InvokeScenario(LevelScenario::LevelStarted);
    session.OnLevelStarted(*level);
}

void LevelController::SetupGameConstrain() {
    // The old countdown and counter go first, or a level that has no use for one would keep the
    // previous level's. The two tests below are independent, so a level may have both.
    TeardownGameConstrain();
    const LevelData& level = state->level->LevelData();
    const GameConditionType condition = state->level->GameConstrain;
    if (HasTimer(condition)) SetupTimer(level);
    if (HasMoveCounter(condition)) SetupMoves(level, condition);
}

void LevelController::TeardownGameConstrain() {
    state->timer.reset();
    state->moves.reset();
}

void LevelController::UnloadStatic() {
    LevelLoaded.Clear();
    LevelScenarioChanged.Clear();
    GameControllerEvents::OnSettingBack.RemoveListener(SettingBackButtonPressed);
}

const LevelDatabase* LevelController::LevelDatabase() {
    return state->database;
}

LevelRepresentation* LevelController::LevelRepresentation() {
    return state->level.get();
}

GameplayTimer* LevelController::GameplayTimer() {
    return state->timer.get();
}

GameplayMove* LevelController::GameplayMove() {
    return state->moves.get();
}

bool LevelController::IsLevelLoaded() {
    return state->isLevelLoaded;
}

int LevelController::DisplayedLevelIndex() {
    return state->displayedLevelIndex;
}

const LevelData* LevelController::SpecificVariationToLoad() {
    return state->variationToLoad;
}

void LevelController::SetSpecificVariationToLoad(const LevelData* variation) {
    // Only the pointer is kept, so the data must stay alive until the load that plays it.
    state->variationToLoad = variation;
}

void LevelController::OnGameActivated() {
    if (state->timer) state->timer->Start();
    if (state->moves) state->moves->Start();
}

void LevelController::HandleGameEnd() {
    AudioController::PlaySound(AudioController::AudioClips().blockPick);
    // The move counter needs no pause, as it changes only when it is told to. The countdown would
    // go on running behind the end page.
    if (state->timer) state->timer->Pause(kDefaultPauseReason);
}

void LevelController::OnGameCompleted() {
    ActiveSession::Current().OnLevelCompleted();
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(true);
}

void LevelController::OnRevived(int seconds) {
    if (!state->timer) return;
    state->timer->AdjustTime(static_cast<float>(seconds));
    // Lifts the pause set by HandleGameEnd, so both must use the same reason.
    state->timer->Resume(kDefaultPauseReason);
}

void LevelController::OnRevivedMoves(int moves) {
    // Adds to what is left: a revive of 4 at a count of 0 gives 4.
    if (state->moves) state->moves->AdjustMove(moves);
}

void LevelController::SettingBackButtonPressed() {
    if (state->timer) state->timer->Resume(kDefaultPauseReason);
}

void LevelController::SubstractMove() {
    if (state->moves) state->moves->Substract(1);
}

void LevelController::OnObjectPicked(Ref<IArrowInputHandler> arrow) {
    state->selectedArrow = arrow;
}

void LevelController::OnObjectReleased() {
    // The arrow is forgotten before it is told, so a handler that calls back into this class finds
    // nothing selected, and a second release does nothing.
    if (const Ref<IArrowInputHandler> arrow = std::exchange(state->selectedArrow, nullptr)) arrow->MouseUp();
}

void LevelController::OnArrowRemoved() {
    state->selectedArrow = nullptr;
}

void LevelController::InvokeOrWait(SimpleCallback callback) {
    if (state->isLevelLoaded) return callback();
    LevelLoaded.Add(std::move(callback));
}

void LevelController::OnUpdate() {
    // The countdown gets its time only from here, so it stands still while this component is not
    // updated.
    if (state->timer) state->timer->Update();
}

}  // namespace Varnholt
