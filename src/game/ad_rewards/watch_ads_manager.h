// How often each feature's video reward has been taken today, kept in the file powerup_data.json.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/describe.h"
#include "varnholt.h"

namespace Varnholt {

struct FeatureUnlocked {
    bool isUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(FeatureUnlocked, (), (isUnlocked))

// Both times are in the round-trip form of DateTime, or empty.
struct MiniGameCoolDown : FeatureUnlocked {
    std::string cooldownEndUtc;
    std::string lastResetUtc;
};
BOOST_DESCRIBE_STRUCT(MiniGameCoolDown, (FeatureUnlocked), (cooldownEndUtc, lastResetUtc))

struct PowerUpData : MiniGameCoolDown {
    std::string powerUpName;
    int maxUses = 0;
    int currentUses = 0;
};
BOOST_DESCRIBE_STRUCT(PowerUpData, (MiniGameCoolDown), (powerUpName, maxUses, currentUses))

struct PowerUpSaveModel {
    std::vector<PowerUpData> allPowerUps;
};
BOOST_DESCRIBE_STRUCT(PowerUpSaveModel, (), (allPowerUps))

class WatchAdsManager {
public:
    static constexpr std::string_view FILE_NAME = "powerup_data";

    // Empty until it is loaded.
    static const PowerUpSaveModel& Data();
    // A file that is damaged or empty, or holds a negative count or a time that is not one, is logged and set aside,
    // and the counts start afresh.
    static void Load();
    static void Save();

    // Null when there is none. Good until the next Load or registration.
    static const PowerUpData* GetPowerUp(std::string_view name);
    // These two save. The first replaces the record of that name; the second adds one unless the name is taken.
    static void SetPowerUp(const PowerUpData& newData);
    static void RegisterPowerUp(const PowerUpData& data);
};

}  // namespace Varnholt
