// The player's lives. Below the maximum one comes back every period, also while the game is closed; in unlimited
// mode none is taken.
#pragma once

#include <string>

#include "economy/lives/lives_status.h"
#include "engine/base/event.h"

namespace Varnholt::Framework {

struct LivesData;
struct LivesRemoteConfigData;

class LivesSystem {
public:
    static constexpr std::string_view TEXT_FULL = "FULL!";
    static constexpr std::string_view TEXT_TIMESPAN_FORMAT = R"({0:mm\:ss})";
    static constexpr std::string_view TEXT_LONG_TIMESPAN_FORMAT = R"({0:hh\:mm\:ss})";

    // On every change, and four times a second while a countdown runs.
    static inline StaticEvent<const LivesStatus&> StatusChanged;

    // After the save, the remote configuration and the tween runner.
    static void Init(const LivesData& livesData);
    static void UnloadStatic();
    static bool IsInitialized();

    static const LivesData& Data();
    static const LivesRemoteConfigData* RemoteConfigData();  // null without the section
    static const LivesStatus& Status();
    static TimeSpan OneLifeSpan();
    static int MaxLivesCount();
    static int Lives() { return Status().LivesCount(); }
    // Stores the count alone: listeners hear of it at the next UpdateStatus.
    static void SetLives(int value);
    static bool InfiniteMode() { return Status().InfiniteMode(); }
    static bool IsFull() { return Lives() >= MaxLivesCount(); }

    // Without overrideMax the result is at most the maximum, even if the count was above it.
    static void AddLife(int amount = 1, bool overrideMax = false);
    static void TakeLife(int amount = 1);
    static void RefillLifes();
    static void OverrideMaxLivesCount(int livesCount, bool refillCurrentLives);

    // A locked life is charged when the system next starts; nothing else clears the lock.
    static void LockLife();
    static bool IsLocked();
    // With `decrease`, announces a failed level and takes a life.
    static void UnlockLife(bool decrease);

    // Adds to the time that is left. At its end the lives are full.
    static void EnableInfiniteMode(double seconds);
    static void DisableInfiniteMode();

    // Starts or stops the refill timer to match the count.
    static void UpdateNewLife();
    // Raises StatusChanged if anything changed.
    static void UpdateStatus();

    // Without the sign: 19:59, 01:00:00, 48:00:00.
    static std::string GetFormatedTime(TimeSpan span);
};

// The designers' switch for playing without spending lives. It is always on in the game.
struct DoNotSpendLivesMenu {
    static constexpr bool CanLivesBeSpent() { return true; }
};

}  // namespace Varnholt::Framework
