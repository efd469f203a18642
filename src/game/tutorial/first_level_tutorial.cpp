// The lesson of the first tap and of the first blocked one.
#include "game/tutorial/first_level_tutorial.h"

#include <algorithm>

#include "core/events/game_controller_events.h"
#include "engine/render/camera.h"
#include "game/arrow/arrow.h"
#include "game/board/grid_manager.h"
#include "game/flow/active_session.h"
#include "game/flow/level_controller.h"
#include "game/flow/level_save.h"
#include "game/level/level_representation.h"
#include "game/tutorial/tutorial_canvas_controller.h"

namespace Varnholt {
namespace {

constexpr float kRepointDistance = 2;  // pixels that the target may move before the hand follows
constexpr float kLightMargin = 0.5f;   // cells around the arrow

// Empty when there is no board or it has no camera, so callers must handle having no position.
std::optional<Vec2> CellOnScreen(GridCell cell) {
    const Ref<GridManager> board = GridManager::Instance();
    if (!board || !board->mainCamera) return std::nullopt;
    return Vec2(board->mainCamera->WorldToScreenPoint(board->GetCoordinateConverter()->GridToWorld(cell)));
}

std::optional<Vec2> HeadOnScreen(const Arrow& arrow) {
    return CellOnScreen(arrow.Body().front());
}

// The arrow with a margin around it, in screen pixels.
Rect LightOn(const Arrow& arrow, Vec2 head) {
    // The distance to the neighbouring cell gives a cell's size in pixels at the board's present
    // scale. With cells 80 pixels apart, the margin is 40.
    const std::optional<Vec2> next = CellOnScreen(arrow.Body().front() + GridCell(1, 0));
    const float margin = next ? Distance(*next, head) * kLightMargin : 0;
    Vec2 low = head;
    Vec2 high = head;
    for (const GridCell& cell : arrow.Body()) {
        const Vec2 point = CellOnScreen(cell).value_or(head);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::FromCorners(low - Vec2(margin), high + Vec2(margin));
}

// Of the arrows that are free to go, the one whose head is highest, so that the hand hangs over the board.
Ref<Arrow> FreeArrow() {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    if (!level) return {};
    Ref<Arrow> best;
    float bestHeight = 0;
    for (const ArrowRegistry::Entry& entry : level->Arrows->Entries()) {
        // Empty entries, arrows that have left and blocked ones are passed over, so the hand never
        // picks an arrow that can't go.
        if (!entry.arrow || entry.arrow->HasLeft() || !entry.arrow->CanMove()) continue;
        const std::optional<Vec2> head = HeadOnScreen(*entry.arrow);
        if (head && (!best || head->y > bestHeight)) {
            best = entry.arrow;
            bestHeight = head->y;
        }
    }
    return best;
}

int ClearedArrows() {
    const Ref<GridManager> board = GridManager::Instance();
    return board ? board->GetCompletedArrows() : 0;
}

}  // namespace

void FirstLevelTutorial::Init() {
    // The base call loads the save and sets isInitialised, which the check below needs before it
    // may read or write progress.
    GameTutorial::Init();
    // Whoever has won level 1 knows how to tap.
    if (isInitialised && !HasLearned(kTapLearned) && ActiveSession::Current().Save().CompletedLevelIndex >= 0) {
        Learn(kTapLearned);
    }
}

std::string_view FirstLevelTutorial::BlockedTapLine() const {
    const LevelRepresentation* level = LevelController::LevelRepresentation();
    // Without a level the rule counts as Star. A rule that joins time with stars or moves gets the
    // line for the stars or moves; timeLine is for Time alone.
    switch (level ? level->GameConstrain : GameConditionType::Star) {
        case GameConditionType::Star:
        case GameConditionType::Star_and_Time: return starLine;
        case GameConditionType::Moves:
        case GameConditionType::Moves_and_Time: return moveLine;
        case GameConditionType::Time: break;
    }
    return timeLine;
}

void FirstLevelTutorial::OnCreate() {
    GameTutorial::OnCreate();
    GameControllerEvents::OnWrongObjectClicked.AddListener(this, &FirstLevelTutorial::OnBlockedTap);
}

bool FirstLevelTutorial::IsTapLessonDue() const {
    // Index 0 is level 1. The search for a free arrow comes last, so it runs only when the cheaper
    // conditions hold.
    return !HasLearned(kTapLearned) && LevelController::DisplayedLevelIndex() == 0 &&
           HasLevelRunFor(kSecondsAfterStart) && FreeArrow();
}

bool FirstLevelTutorial::IsDue() const {
    return isBlockedTapDue || IsTapLessonDue();
}

void FirstLevelTutorial::Present() {
    // Present runs again when a screen that covered play has closed. A lesson already begun goes
    // on then, even if no arrow is free at that moment.
    isTeachingTap = !HasLearned(kTapLearned) && (isTeachingTap || IsTapLessonDue());
    // The step is saved as learned as soon as its line is due to show, but isShowingBlockedLine
    // stays set until EndStep, so the same line returns after an interruption.
    if (std::exchange(isBlockedTapDue, false)) {
        isShowingBlockedLine = true;
        Learn(kBlockedTapLearned);
    }
    const std::string_view text = isShowingBlockedLine ? BlockedTapLine() : std::string_view(tapLine);
    if (!isTeachingTap) return ShowLine(text);

    clearedAtStart = ClearedArrows();
    ShowLineOnDarkLayer(text);
    // Without a target, PointAtTarget must choose one and forget the old point, so the light and
    // the hand are set anew on the fresh dark layer.
    target = nullptr;
    PointAtTarget();
}

void FirstLevelTutorial::OnTapped(bool onBoard) {
    // With 3 arrows cleared at the start, a tap on the board that leaves the count at 3 keeps the
    // lesson open; at 4 it is learned. A tap that didn't reach the board ends the lesson at any
    // count.
    if (isTeachingTap && ClearedArrows() == clearedAtStart && onBoard) return;  // a blocked arrow, or a drag
    if (isTeachingTap) Learn(kTapLearned);
    EndStep();
}

void FirstLevelTutorial::Follow() {
    if (!isTeachingTap) return;
    if (ClearedArrows() != clearedAtStart) {  // a power-up took one
        Learn(kTapLearned);
        return EndStep();
    }
    PointAtTarget();
}

void FirstLevelTutorial::OnBlockedTap(bool) {
    if (!isInitialised || HasLearned(kBlockedTapLearned) || !LevelController::LevelRepresentation()) return;
    // Unless the tap lesson is on the screen, the line waits for its turn: the flag makes IsDue
    // true, and Present shows it. During the tap lesson only the text changes, and the hand stays.
    if (!IsOnScreen() || !isTeachingTap) {
        isBlockedTapDue = true;
        return;
    }
    isShowingBlockedLine = true;
    ShowLine(BlockedTapLine());
    Learn(kBlockedTapLearned);
}

void FirstLevelTutorial::PointAtTarget() {
    if (!target || target->HasLeft() || !target->CanMove()) {
        target = FreeArrow();
        if (!target) return;  // the hand stays where it was
        // Far from any point on the screen, so the distance check below can't hold back the first
        // pointing at a new target.
        pointedAt = Vec2(-1e6f);
    }
    const std::optional<Vec2> head = HeadOnScreen(*target);
    if (!head || Distance(*head, pointedAt) < kRepointDistance) return;
    // Updated only when the hand moves, so small shifts add up: after two of 1.5 pixels the same
    // way the distance is 3, and the hand follows. PointAt then places the line again, clear of
    // the hand.
    pointedAt = *head;
    TutorialCanvasController::Spotlight(LightOn(*target, *head));
    PointAt(*head, TutorialCanvasController::POINTER_CLICK);
}

void FirstLevelTutorial::Learn(int step) {
    // Steps are bits, so learning one keeps the other: 1 | 2 gives 3. SetProgress writes to the
    // save unchecked, so this must not be called before Init has found it.
    SetProgress(Progress() | step);
}

void FirstLevelTutorial::EndStep() {
    isTeachingTap = false;
    isShowingBlockedLine = false;
    target = nullptr;
    // The tutorial is finished for good only when both bits are set. Until then it just gives up
    // the screen, and the remaining step can still become due, perhaps on a later level.
    if (HasLearned(kTapLearned) && HasLearned(kBlockedTapLearned)) return FinishTutorial();
    StepAside();
}

}  // namespace Varnholt
