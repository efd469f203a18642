// The game's settings: its levels, what a revive gives and what a win pays.
#pragma once

#include <memory>

#include "core/modules/init_module.h"
#include "economy/currency/currency_amount.h"

namespace Varnholt {

class LevelDatabase;

struct GameData {
    std::shared_ptr<LevelDatabase> levelDatabase;
    int reviveExtraSeconds = 20;  // these two for a video
    int reviveExtraMoves = 20;
    int reviveDuration = 4;  // these two for coins
    int reviveMoves = 4;
    CurrencyAmount defaultReward{CurrencyType::Coins, 20};

    // Null until the start-up module has run.
    static const GameData* Data();
    // The same, logging an error when it is null.
    static const GameData* Required();
    // Makes a copy of this the one that Data gives.
    void Init() const;
};
BOOST_DESCRIBE_STRUCT(GameData, (), (reviveExtraSeconds, reviveExtraMoves, reviveDuration, reviveMoves, defaultReward))

class GameInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Game Settings"};

    GameData gameData;

    std::string_view ModuleName() const override { return "Game Settings"; }
    void CreateComponent() override { gameData.Init(); }
};

}  // namespace Varnholt
