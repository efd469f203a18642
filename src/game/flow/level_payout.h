// What a won level pays: its coins and the piggy bank's share. The win records them in the same save that moves the
// player on, and each part is struck off as it is paid, so a game that closes on the completion page, or dies while
// the coins fly, pays the rest at its next start, and only once.
#pragma once

#include "core/save/save_object.h"
#include "economy/currency/currency_amount.h"

namespace Varnholt {

struct LevelPayout final : ISaveObject {
    static constexpr std::string_view Name = "LevelPayout";

    int number = 0;        // of the last win, from 1; the piggy bank remembers the last one it had a share of
    CurrencyAmount coins;  // not yet added to the balance
    bool isPiggyShareOwed = false;

    // Null before the save is loaded.
    static Ref<LevelPayout> Current();
    // At a win, before the save that moves the player on.
    static void Owe(const CurrencyAmount& reward);
    // As the completion page's coins land: adds them and strikes them off in one save. The page may pay more than
    // is owed, for a video.
    static void PayCoins(const CurrencyAmount& paid);
    // At start-up: pays what the last run left owing, and queues its flights for the menu.
    static void PayWhatIsOwed();
};
BOOST_DESCRIBE_STRUCT(LevelPayout, (), (number, coins, isPiggyShareOwed))

}  // namespace Varnholt
