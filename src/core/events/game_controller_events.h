// The hub of game-wide notifications.
#pragma once

#include "core/events/my_event.h"

namespace Varnholt::Framework::Core {

class MyEventArgs {
public:
    class GameControllerEvents {
    public:
        static inline StaticMyEvent<> OnLevelWin;               // the last arrow has left the board
        static inline StaticMyEvent<int, int> OnLevelComplete;  // the player left the win screen: reward, multiplier
        static inline StaticMyEvent<> OnLevelFailed;
        static inline StaticMyEvent<> OnSettingBack;
        static inline StaticMyEvent<bool> OnCorrectObjectClicked;
        static inline StaticMyEvent<bool> OnWrongObjectClicked;
        static inline StaticMyEvent<int> SendTotalMove;
        static inline StaticMyEvent<bool> OnScreenOpen;  // true as a page or panel opens, false as it closes

        // Levels won in a row.
        static int LevelCompleteCount() { return *levelCompleteCount; }
        static void SetLevelCompleteCount(int count) { *levelCompleteCount = count; }

    private:
        static inline Static<int> levelCompleteCount;
    };
};

using GameControllerEvents = MyEventArgs::GameControllerEvents;

}  // namespace Varnholt::Framework::Core
