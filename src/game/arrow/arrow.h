// One live arrow: the cells it covers, its answer to a tap, and its movements (drawing itself in, sliding out,
// bouncing back). The rules see whole cells; the picture may lie between them.
#pragma once

#include <memory>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/arrow/arrow_parts.h"
#include "game/arrow/arrow_theme.h"

namespace Varnholt {

class ICoordinateConverter;
class IMovementValidator;
struct ArrowPath;

class Arrow final : public Component, public IArrowInputHandler {
public:
    Color invalidColor = Color::Red;
    float extendSpeed = 0.01f;  // the wait after each one-cell step of a slide or a bounce; a frame at least

    // Registers the arrow with the board. A missing head or renderer is skipped wherever it would be drawn.
    void Initialize(const ArrowPath& arrowPath, Ref<IArrowHead> head, Ref<IArrowRenderer> renderer,
                    std::shared_ptr<IMovementValidator> validator, std::shared_ptr<ICoordinateConverter> converter,
                    Color color);

    const std::vector<GridCell>& Body() const { return body; }  // as it is now, head first
    const std::vector<GridCell>& RestingBody() const { return originalBodyPositions; }
    GridCell TailPosition() const { return tailPosition; }  // at creation: its key on the board and in the save
    GridCell GetCurrentDirection() const;
    bool CanMove() const;
    // From the moment the board has counted it as cleared.
    bool HasLeft() const { return hasLeft; }
    bool IsVisibleInCamera() const;
    bool IsFullyOutsideGrid() const;

    bool IsMouseOver(Vec2 screenPosition) const override;
    // The press judges the move and the release makes it.
    void MouseDown() override;
    void MouseUp() override;
    // Leaves as after a valid tap, whatever is in the way. An intro or a bounce is finished first.
    void OnArrowCollected() override;

    // Has the board count the arrow as cleared; Cleanup then takes it out of sight. Without `popDots` its cells keep
    // their dots hidden, for an arrow that stays in sight a while longer.
    void OnArrowComplete(bool popDots = true);
    void Cleanup();
    void CompletePathOutside();
    // Shrinks away towards the head, and is then cleared.
    void CompletePath();

    void ShowHint();
    void ShowPreview();
    void HidePreview();
    void SetColor(Color color);
    void SetTheme(ArrowColorMode mode);
    void UpdateVisuals();

    void SetIntroAnimSpeed(float secondsPerCell) { introSegmentDelay = secondsPerCell; }
    RoutineHandle PlayIntroAnimation();
    void CompleteIntroAnimation();
    // An intro jumps to its end, a slide ends with the arrow gone and no move spent, and a bounce snaps back.
    void CompleteActiveMovements();

private:
    void OnDestroy() override;

    bool TakesInput() const;
    bool CanMoveFromRest();
    void RefuseTap();
    void ShowMoveFeedback() const;
    void UpdateHeadRotation();
    void ShowHead(bool isShown);

    Routine IntroAnimationRoutine();
    Routine ExtendArrow();
    Routine ExtendAndBounceArrow();
    Routine Knock();
    Routine AnimateRemoval();
    void EndIntro();
    void EndBounce();

    GridCell NextCell() const { return body.front() + GetCurrentDirection(); }
    bool IsInView(GridCell cell) const;
    int EstimateStepsToLeave() const;
    bool CanBounceOn() const;
    void ShowAdvanced(float cells);
    void StepForward();
    void StepBack();
    void ShowOwnDot(GridCell cell, bool isShown) const;

    Ref<IArrowHead> arrowHead;
    Ref<IArrowRenderer> arrowRenderer;
    std::shared_ptr<IMovementValidator> movementValidator;
    std::shared_ptr<ICoordinateConverter> coordinateConverter;

    std::vector<GridCell> body;
    std::vector<GridCell> originalBodyPositions;
    std::vector<GridCell> vacatedTails;  // one for each step taken, the latest last
    std::vector<GridCell> previewPath;
    GridCell tailPosition{0, 0};
    int initialLength = 0;

    Color originalColor;
    Color currentThemeColor;
    float introSegmentDelay = 0.04f;

    bool isValidMove = false;  // the verdict of the last press
    bool isIntroPlaying = false;
    bool isExtending = false;  // a slide, or the first half second of a bounce, is running
    bool isRemoving = false;   // a bounce or the shrinking is running
    bool hasLeft = false;
    RoutineHandle _introRoutine;
    RoutineHandle movement;
    motion::Tween colorReturn;
};

}  // namespace Varnholt
