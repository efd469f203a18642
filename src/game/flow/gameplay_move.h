// A level's budget of moves, or of stars. Every change goes straight into the level save.
#pragma once

#include "engine/base/event.h"
#include "varnholt.h"

namespace Varnholt {

class GameplayMove : public Tracked {
public:
    bool IsInfinite = false;

    Event<> OnMoveFinished;
    Event<> OnTimerStart;
    Event<float> OnMoveChange;  // the new count
    Event<int> OnMoveAdded;     // how many were added

    int MaxMove() const { return maxMove; }
    int CurrentMove() const { return currentMove; }
    bool IsGameStarted() const { return isGameStarted; }
    bool IsActive() const { return isActive; }
    // Despite its name, the moves spent; revives can make it negative.
    int GetRemaningMoves() const { return maxMove - currentMove; }

    void Start();
    void SetMaxMove(int moves);  // refills the count too
    void SetCurrentMove(int moves);
    void AdjustMove(int move);
    void Substract(int move);

private:
    void Store(int moves);

    int maxMove = 0;
    int currentMove = 0;
    bool isGameStarted = false;
    bool isActive = false;
};

}  // namespace Varnholt
