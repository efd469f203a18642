// Taps, looks and the three movements.
#include "game/arrow/arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/motion/tweens.h"
#include "engine/render/camera.h"
#include "game/arrow/arrow_heads.h"
#include "game/board/grid_manager.h"
#include "game/board/movement_validator.h"
#include "game/feedback/arrow_move_indicator_extension.h"
#include "game/feedback/combo_feedback_extension.h"
#include "game/flow/level_controller.h"
#include "game/level/level_data.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/haptics/haptic.h"

namespace Varnholt {
namespace {

// Runs one arrow from its registration on the board to its removal. A press stores a verdict and
// the release acts on it: a free arrow is counted as cleared and slides out, a blocked one changes
// colour, is reported to LoseLife and bounces or knocks. The rules work on body, which StepForward
// and StepBack shift by whole cells, with vacatedTails as the way back; ShowAdvanced draws the
// picture as a distance from the resting cells. Slide, bounce and shrinking share this state, so
// each first ends the movement before it through CompleteActiveMovements.
constexpr float kSlideVolume = 0.3f;
constexpr float kWrongTapVolume = 0.5f;
constexpr float kInvalidColorSeconds = 0.5f;
constexpr float kShrinkStepSeconds = 0.05f;
constexpr float kViewMargin = 0.05f;  // of the viewport
constexpr int kPreviewCellsOutside = 10;
constexpr int kLongestSlide = 1000;  // cells; a camera in perspective may never lose sight of a line

constexpr float kKnockReach = 0.45f;  // of a cell: how far a blocked head leans towards the obstacle
constexpr float kKnockSeconds = 0.16f;

constexpr float kHeadPopFrom = 0.4f;
constexpr float kHeadPopSeconds = 0.18f;

std::string_view TruthText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void Arrow::Initialize(const ArrowPath& arrowPath, Ref<IArrowHead> head, Ref<IArrowRenderer> renderer,
                       std::shared_ptr<IMovementValidator> validator, std::shared_ptr<ICoordinateConverter> converter,
                       Color color) {
    body = originalBodyPositions = arrowPath.body;
    tailPosition = body.at(body.size() - 1);
    initialLength = static_cast<int>(body.size());
    arrowHead = head;
    arrowRenderer = renderer;
    movementValidator = std::move(validator);
    coordinateConverter = std::move(converter);
    originalColor = currentThemeColor = color;

    UpdateHeadRotation();
    // The theme has the last word on the colour: the one passed in shows only in Colors mode.
    SetTheme(StoredArrowTheme());
    GridManager::Instance()->RegisterArrow(tailPosition, this);
}

void Arrow::OnDestroy() {
    // After a restart the tail may already name this arrow's successor.
    const Ref<GridManager> board = GridManager::Instance();
    if (board && board->GetArrowAt(tailPosition).Get() == this) board->UnregisterArrow(tailPosition);
    if (arrowRenderer) arrowRenderer->Destroy();
}

GridCell Arrow::GetCurrentDirection() const {
    // A single cell has no direction of its own and counts as pointing along (1, 0).
    return body.size() < 2 ? GridCell(1, 0) : HeadDirection(body);
}

bool Arrow::CanMove() const {
    return movementValidator->CanMove(body);
}

bool Arrow::IsVisibleInCamera() const {
    return std::ranges::any_of(body, [this](GridCell cell) { return IsInView(cell); });
}

bool Arrow::IsFullyOutsideGrid() const {
    return std::ranges::none_of(body, [](GridCell cell) { return GridManager::Instance()->IsInsideGrid(cell); });
}

bool Arrow::IsInView(GridCell cell) const {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the board's edge stands in for the edge of the view.
    if (!camera || !coordinateConverter) return GridManager::Instance()->IsInsideGrid(cell);
    const Vec3 point = camera->WorldToViewportPoint(coordinateConverter->GridToWorld(cell));
    // A point behind the camera is out of view whatever its x and y. The margin keeps a cell at
    // 1.04 in view and leaves one at 1.06 out.
    return point.z > 0 && std::min(point.x, point.y) >= -kViewMargin && std::max(point.x, point.y) <= 1 + kViewMargin;
}

// Taps

bool Arrow::IsMouseOver(Vec2 screenPosition) const {
    return BodyCovers(body, coordinateConverter->ScreenToGrid(screenPosition));
}

// A screen can hide the board between a press and its release.
bool Arrow::TakesInput() const {
    return !isExtending && !isIntroPlaying && !hasLeft && Object().ActiveInHierarchy();
}

void Arrow::MouseDown() {
    if (!TakesInput()) return;
    isValidMove = CanMoveFromRest();
    LevelController::OnObjectPicked(this);
}

// Input comes back before a long bounce is over. The run is judged from where the arrow rests: from where the bounce
// has taken its head, an arrow that its own tail blocks could seem free.
bool Arrow::CanMoveFromRest() {
    if (!isRemoving) return CanMove();
    // CanMove reads body, so the resting cells take its place for the call. They must be swapped
    // back, as the running bounce goes on stepping from there.
    std::swap(body, originalBodyPositions);
    const bool canMove = CanMove();
    std::swap(body, originalBodyPositions);
    return canMove;
}

void Arrow::MouseUp() {
    Log::Info("MouseUp - isExtending: {}, isValidMove: {}, exists: {}", TruthText(isExtending), TruthText(isValidMove),
              TruthText(Object().Id().IsAlive()));
    if (!TakesInput()) return;
    Haptic::Play(Haptic::HAPTIC_HARD);
    HidePreview();
    if (!isValidMove) return RefuseTap();

    AudioController::PlaySound(AudioController::AudioClips().actionDone, kSlideVolume);
    OnArrowCollected();
}

void Arrow::RefuseTap() {
    Log::Info("Invalid move - bouncing back");
    // Puts body back at rest and empties vacatedTails, from which the new bounce counts its steps.
    CompleteActiveMovements();
    if (arrowRenderer) arrowRenderer->OnClickBlocked();
    SetColor(invalidColor);
    // A knock doesn't block input, so a second tap can come within the half second. The first
    // tap's call would then end the second one's colour too early.
    colorReturn.Kill();
    colorReturn = motion::DelayedCall(kInvalidColorSeconds, [this] {
                      SetColor(currentThemeColor);
                      if (!hasLeft) isExtending = false;  // the arrow takes taps again, though the bounce runs on
                  }).SetOwner(*this);
    AudioController::PlaySound(AudioController::AudioClips().actionError, kWrongTapVolume);
    movement = StartRoutine(ExtendAndBounceArrow());
    GridManager::Instance()->LoseLife(*this, true);
}

// Leaving

void Arrow::OnArrowCollected() {
    if (hasLeft) return;
    CompleteActiveMovements();
    colorReturn.Complete();
    HidePreview();
    // ExtendArrow hands the opposite of this to LoseLife at its end, so an arrow collected after a
    // refused press would otherwise be reported as a wrong move.
    isValidMove = true;
    // Goes before OnArrowComplete, because it adds 1 for this arrow itself: with 4 cleared it
    // passes 5. Once the board had counted the arrow, it would pass 6.
    ShowMoveFeedback();
    // Sets hasLeft before the slide begins, which shuts out taps until the object is gone.
    OnArrowComplete();
    if (Object().ActiveInHierarchy()) {
        movement = StartRoutine(ExtendArrow());
    } else {
        Cleanup();  // the board is hidden under a screen
    }
}

void Arrow::ShowMoveFeedback() const {
    const Ref<ArrowMoveIndicatorExtension> indicator = ArrowMoveIndicatorExtension::Instance();
    if (!indicator) return;
    indicator->SpawnIndicator(coordinateConverter->GridToWorld(body.front()),
                              GridManager::Instance()->GetCompletedArrows() + 1);
    if (const auto combo = ComboFeedbackExtension::Instance()) combo->OnActionPerformed();
}

// An arrow leaves the board once: the end of its slide, or a hammer after the magnet took it, finds it gone already
// and asks nothing more. The board's warning is left for a removal that nothing has counted.
void Arrow::OnArrowComplete(bool popDots) {
    if (std::exchange(hasLeft, true)) return;
    GridManager& board = *GridManager::Instance();
    board.RemoveArrow(tailPosition);
    if (popDots) board.AnimateGridDotsSequentially(tailPosition, originalBodyPositions);
}

void Arrow::Cleanup() {
    // Bars any further tap on the arrow from here on.
    isExtending = true;
    isIntroPlaying = false;
    StopAllRoutines();
    ShowHead(false);
    if (arrowRenderer) arrowRenderer->Destroy();
    Object().Destroy();
}

void Arrow::CompletePathOutside() {
    OnArrowComplete();
    Cleanup();
}

void Arrow::CompletePath() {
    if (hasLeft) return;
    CompleteActiveMovements();
    movement = StartRoutine(AnimateRemoval());
}

// Looks

void Arrow::ShowHint() {
    if (arrowRenderer) arrowRenderer->ShowHint();
    ShowPreview();
}

void Arrow::ShowPreview() {
    const GridCell direction = GetCurrentDirection();
    previewPath = {body.front()};
    // Other arrows don't end the preview. With the head in column 2, pointing right on a board
    // with columns 0 to 4, this adds 3 and 4, and the loop after it adds 5 to 14.
    while (GridManager::Instance()->IsInsideGrid(previewPath.back() + direction)) {
        previewPath.push_back(previewPath.back() + direction);
    }
    for (int count = 0; count < kPreviewCellsOutside; ++count) previewPath.push_back(previewPath.back() + direction);
    if (arrowRenderer) arrowRenderer->ShowPreview(previewPath);
}

void Arrow::HidePreview() {
    if (arrowRenderer) arrowRenderer->HidePreview();
}

// Leaves currentThemeColor alone, so that a passing colour such as invalidColor can be undone from
// it.
void Arrow::SetColor(Color color) {
    if (arrowHead) arrowHead->SetColor(color);
    if (arrowRenderer) arrowRenderer->SetColor(color);
}

void Arrow::SetTheme(ArrowColorMode mode) {
    // originalColor is never overwritten here, so going from White back to Colors finds it again.
    switch (mode) {
        case ArrowColorMode::Colors: currentThemeColor = originalColor; break;
        case ArrowColorMode::White: currentThemeColor = Color::White; break;
        case ArrowColorMode::Black: currentThemeColor = Color::Black; break;
    }
    SetColor(currentThemeColor);
}

void Arrow::UpdateVisuals() {
    if (arrowRenderer) arrowRenderer->UpdatePath(body);
    if (arrowHead && !body.empty()) arrowHead->UpdatePosition(body.front());
    UpdateHeadRotation();
}

void Arrow::UpdateHeadRotation() {
    if (body.size() < 2) return;
    // Both kinds of head get the way from the head back to the second cell, against the direction
    // of travel: a head at (3, 0) before (2, 0) gives (-1, 0). The sprite takes it in cells, the
    // mesh in world units.
    if (const auto sprite = arrowHead.As<SpriteArrowHead>()) sprite->SetRotation(body[1] - body[0]);
    if (const auto mesh = arrowHead.As<MeshArrowHead>()) {
        mesh->SetRotation(coordinateConverter->GridToWorld(body[1]) - coordinateConverter->GridToWorld(body[0]));
    }
}

void Arrow::ShowHead(bool isShown) {
    if (arrowHead) arrowHead->GetSceneObject().SetActive(isShown);
}

// Movements

RoutineHandle Arrow::PlayIntroAnimation() {
    _introRoutine.Stop();
    // On a hidden object nothing starts, and the caller gets the handle as the stop above left it.
    if (Object().ActiveInHierarchy()) _introRoutine = StartRoutine(IntroAnimationRoutine());
    return _introRoutine;
}

Routine Arrow::IntroAnimationRoutine() {
    isIntroPlaying = true;
    ShowHead(false);
    // Longer arrows take longer: 5 cells at 0.04 take 0.2 seconds. With a delay of 0 the loop is
    // skipped, and with it the division by zero.
    const float seconds = static_cast<float>(body.size()) * introSegmentDelay;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        if (arrowRenderer) arrowRenderer->ShowGrown(elapsed / seconds);
        co_await NextFrame();
    }
    EndIntro();
    if (!arrowHead) co_return;
    // Comes after EndIntro, which makes the head visible. An intro that is cut short goes through
    // EndIntro alone and has no pop.
    arrowHead->GetSceneObject().SetLocalScale(kHeadPopFrom);
    motion::Scale(arrowHead->GetSceneObject(), 1, kHeadPopSeconds).SetEase(motion::Ease::OutBack);
}

void Arrow::CompleteIntroAnimation() {
    if (!isIntroPlaying) return;
    _introRoutine.Stop();
    EndIntro();
}

void Arrow::EndIntro() {
    isIntroPlaying = false;
    ShowHead(true);
    UpdateVisuals();
}

void Arrow::CompleteActiveMovements() {
    CompleteIntroAnimation();
    if (!movement) return;
    movement.Stop();
    // hasLeft tells the movements apart: it is set before a slide starts, but not during a bounce
    // or the shrinking, which go back to rest here.
    if (!hasLeft) return EndBounce();

    GridManager::Instance()->EnableGridDotsImmediately(tailPosition, originalBodyPositions);
    // The board has counted the arrow already, so OnArrowComplete returns at once and only Cleanup
    // takes effect.
    CompletePathOutside();
}

Routine Arrow::ExtendArrow() {
    isExtending = true;
    const auto stepsToLeave = static_cast<float>(EstimateStepsToLeave());
    StepForward();
    // Both must be over: a head still on the board keeps the slide going even out of view, and so
    // does a tail still in view.
    while (GridManager::Instance()->IsInsideGrid(body.front()) || IsVisibleInCamera()) {
        // The picture starts slowly, so that the eye can follow it, and has caught up by the edge of the view.
        const auto steps = static_cast<float>(vacatedTails.size());
        // With 20 steps to leave, the picture has moved 1.25 cells after 5 steps, 5 after 10 and
        // the full 20 after 20. Beyond that it keeps pace with the cells.
        ShowAdvanced(steps * std::min(steps / stepsToLeave, 1.f));
        co_await Seconds(extendSpeed);
        StepForward();
    }
    CompletePathOutside();
    // There must be no wait between the removal and this call: Cleanup has stopped all routines,
    // this one included.
    GridManager::Instance()->LoseLife(*this, !isValidMove);
}

// Until the tail has followed the head out of the view as it is now.
int Arrow::EstimateStepsToLeave() const {
    // The tail needs as many steps more as the arrow is long: 3 cells with 4 cells in view ahead
    // make 7.
    int steps = initialLength;
    for (GridCell cell = NextCell(); IsInView(cell) && steps < kLongestSlide; cell += GetCurrentDirection()) ++steps;
    return steps;
}

Routine Arrow::ExtendAndBounceArrow() {
    if (!CanBounceOn()) {
        co_await Knock();
        co_return;
    }
    // The two flags end at different times: isExtending blocks taps until the colour returns,
    // while isRemoving says that body may be away from rest and lasts until EndBounce.
    isExtending = isRemoving = true;
    // Each new head continues the line of the last one, so the direction stays the same and the
    // board's edge ends the loop at the latest.
    while (CanBounceOn()) {
        StepForward();
        ShowOwnDot(body.front(), false);
        ShowOwnDot(vacatedTails.back(), true);
        ShowAdvanced(static_cast<float>(vacatedTails.size()));
        co_await Seconds(extendSpeed);
    }
    // Only the picture leans on: after 3 steps it stands at 3.45 cells, while body stays at 3.
    ShowAdvanced(static_cast<float>(vacatedTails.size()) + kKnockReach);
    co_await Seconds(extendSpeed);
    while (!vacatedTails.empty()) {
        // The dots are set before StepBack, which removes the very head and vacated tail that they
        // are read from.
        ShowOwnDot(body.front(), true);
        ShowOwnDot(vacatedTails.back(), false);
        StepBack();
        ShowAdvanced(static_cast<float>(vacatedTails.size()));
        co_await Seconds(extendSpeed);
    }
    EndBounce();
}

// The arrow's own cells don't stop a bounce.
bool Arrow::CanBounceOn() const {
    const GridManager& board = *GridManager::Instance();
    const GridCell next = NextCell();
    // The board's edge stops a bounce, whereas a slide runs on past it.
    if (!board.IsInsideGrid(next) || board.DoesArrowCrossDiagonal(body.front(), next)) return false;
    return !board.HasArrowAt(next) || BodyCovers(body, next);
}

// For an arrow with no cell to move into. It is only for show, and doesn't hold up the next tap.
Routine Arrow::Knock() {
    for (float elapsed = 0; elapsed < kKnockSeconds; elapsed += Time::Delta()) {
        // Half a sine wave: the lean is greatest, 0.45 of a cell, after 0.08 seconds and back near
        // 0 at 0.16.
        ShowAdvanced(kKnockReach * std::sin(kPi * elapsed / kKnockSeconds));
        co_await NextFrame();
    }
    EndBounce();
}

void Arrow::EndBounce() {
    // Restores the resting cells outright instead of stepping back, so it also serves a bounce cut
    // off halfway.
    body = originalBodyPositions;
    vacatedTails.clear();
    for (const GridCell& cell : body) ShowOwnDot(cell, false);
    UpdateVisuals();
    isExtending = isRemoving = false;
}

Routine Arrow::AnimateRemoval() {
    isExtending = false;
    isRemoving = true;
    // Keeps the cells at the head's end: 4 cells are drawn as 4, 3, 2 and 1, which takes about 0.2
    // seconds. body itself stays whole.
    for (int count = initialLength; count >= 1; --count) {
        if (arrowRenderer) arrowRenderer->UpdatePath(std::span(body).first(count));
        co_await Seconds(kShrinkStepSeconds);
    }
    CompletePathOutside();
}

void Arrow::ShowAdvanced(float cells) {
    const GridCell restingHead = originalBodyPositions.front();
    const Vec3 origin = coordinateConverter->GridToWorld(restingHead);
    // One cell's way in world units, times the number of cells, which may be a fraction. It is
    // measured from the resting head and not from body, so the picture can lag behind the cells or
    // lean past them.
    const Vec3 way = (coordinateConverter->GridToWorld(restingHead + GetCurrentDirection()) - origin) * cells;
    if (arrowRenderer) arrowRenderer->ShowAdvanced(Length(way));
    if (arrowHead) arrowHead->GetSceneObject().SetPosition(origin + way);
}

void Arrow::StepForward() {
    // Read before body changes: with two cells, removing the tail first would leave one, and the
    // direction would fall back to (1, 0). A body of columns 3, 2, 1 becomes 4, 3, 2, and 1 goes
    // to vacatedTails.
    const GridCell next = NextCell();
    vacatedTails.push_back(body.back());
    body.pop_back();
    body.insert(body.begin(), next);
}

// Undoes the latest StepForward exactly, and needs at least one entry in vacatedTails.
void Arrow::StepBack() {
    body.erase(body.begin());
    body.push_back(vacatedTails.back());
    vacatedTails.pop_back();
}

// Other cells keep their dots as they are.
void Arrow::ShowOwnDot(GridCell cell, bool isShown) const {
    if (!BodyCovers(originalBodyPositions, cell)) return;
    if (isShown) {
        GridManager::Instance()->EnableGridDot(cell, true);
    } else {
        GridManager::Instance()->DisableGridDot(cell);
    }
}

}  // namespace Varnholt
