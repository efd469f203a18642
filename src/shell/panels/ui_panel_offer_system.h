// How often offers have opened by themselves, kept in the preferences. Days are UTC days.
#pragma once

#include <string>

#include "engine/serial/date_time.h"
#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt::Framework {

struct PanelOfferSave {
    std::string lastResetUtc;
    int todayOpenCount = 0;
    std::string lastOpenTimeUtc;  // empty until the first opening
};
BOOST_DESCRIBE_STRUCT(PanelOfferSave, (), (lastResetUtc, todayOpenCount, lastOpenTimeUtc))

class UIPanelOfferSystem {
public:
    static constexpr std::string_view KEY = "PANEL_OFFER_SAVE";

    static DateTime Now() { return DateTime::UtcNow(); }
    static PanelOfferSave& Save();

    // A record that cannot be read starts afresh.
    static void Load();
    static void CheckDailyReset();
    static void ResetDay();
    static void SaveData();

    static bool CanOpenToday(int max);
    static bool CanOpenByTime(int minMinutes);
    static void MarkOpened();
};

}  // namespace Varnholt::Framework
