// Following the move counter.
#include "game/feedback/move_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "game/flow/gameplay_move.h"
#include "game/flow/level_controller.h"

namespace Varnholt {
namespace {

// Condition decides what is shown: Init displays either the stars or the text and subscribes to
// the level's counter, whose events then update that display. ShowCount skips a missing label and
// replaces the number with a sign when moves are infinite.
void ShowCount(Ref<Label> label, std::string_view caption, auto count) {
    if (!label) return;
    const GameplayMove* counter = LevelController::GameplayMove();
    label->SetText(counter && counter->IsInfinite ? "∞" : fmt::format("{}{}", caption, count));
}

}  // namespace

void MoveSystem::OnCreate() {
    if (EnableOnAwake) Init();
}

void MoveSystem::Init() {
    const bool hasStars = Condition == GameConditionType::Star;
    const bool hasCount = Condition == GameConditionType::Moves;
    Object().SetActive(hasStars || hasCount);
    if (StarContainer) StarContainer->SetActive(hasStars);
    if (MoveText) MoveText->Object().SetActive(hasCount);

    GameplayMove* counter = LevelController::GameplayMove();
    if (!counter) return;
    // Makes Init repeatable, as SetConstrain calls it again; with a second subscription each
    // change would take two stars.
    counter->OnMoveChange.RemoveAll(this);
    counter->OnMoveAdded.RemoveAll(this);
    counter->OnMoveChange.Add(this, &MoveSystem::OnMoveChange);
    counter->OnMoveAdded.Add(this, &MoveSystem::OnMoveAdded);
}

void MoveSystem::SetConstrain(GameConditionType condition) {
    Condition = condition;
    Init();
}

void MoveSystem::OnMoveChange(float moveValue) {
    if (Condition != GameConditionType::Star) return ShowCount(MoveText, "Move\n", moveValue);
    // Finds the first star still showing, skipping null entries; when none is left, the change has
    // no visible effect.
    const auto shown = std::ranges::find_if(Stars, [](const auto& star) { return star && star->ActiveSelf(); });
    if (shown != Stars.end()) (*shown)->SetActive(false);
}

void MoveSystem::OnMoveAdded(int moveValue) {
    if (Condition != GameConditionType::Star) return ShowCount(MoveText, "Moves\n", moveValue);
    // Moves beyond the row have no star: 5 moves with 3 stars show 3. Nothing is hidden here.
    for (int index = 0; index < moveValue && index < std::ssize(Stars); ++index) Stars[index]->SetActive(true);
}

}  // namespace Varnholt
