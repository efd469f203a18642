// Counting moves.
#include "game/flow/gameplay_move.h"

#include <algorithm>
#include <limits>

#include "core/save/save_controller.h"
#include "game/flow/active_session.h"

namespace Varnholt {

void GameplayMove::Start() {
    isGameStarted = true;
    isActive = true;
    OnTimerStart();
}

void GameplayMove::SetMaxMove(int moves) {
    maxMove = moves;
    SetCurrentMove(moves);
}

void GameplayMove::SetCurrentMove(int moves) {
    Store(moves);
    OnMoveChange(static_cast<float>(currentMove));
}

void GameplayMove::AdjustMove(int move) {
    // Summed in 64 bits and capped, because adding to a count near the int limit would overflow.
    Store(static_cast<int>(std::min<int64_t>(int64_t{currentMove} + move, std::numeric_limits<int>::max())));
    // Reports the amount asked for, even where the cap cut it. OnMoveChange is not raised.
    OnMoveAdded(move);
}

void GameplayMove::Substract(int move) {
    if (IsInfinite) return;
    SetCurrentMove(currentMove - move);
    // Raised by each call that leaves the count at zero or below, so listeners must cope with
    // repeats.
    if (currentMove <= 0) OnMoveFinished();
}

void GameplayMove::Store(int moves) {
    // Set before the save check, so counting works even with no save loaded.
    currentMove = moves;
    if (!SaveController::IsSaveLoaded()) return;
    const ActiveSession& session = ActiveSession::Current();
    session.Save().StoreMoves(session.Board(), currentMove);
    SaveController::MarkAsSaveIsRequired();
}

}  // namespace Varnholt
