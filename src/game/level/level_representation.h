// The level being played: its data, its lose condition, the arrows still on the board and the counts that decide the
// win.
#pragma once

#include <memory>
#include <vector>

#include "game/level/arrow_registry.h"
#include "game/level/game_condition_type.h"
#include "game/level/level_data.h"

namespace Varnholt {

class LevelRepresentation {
public:
    // The level's data must outlive this.
    LevelRepresentation(const Varnholt::LevelData& levelData, GameConditionType gameConstrain)
        : GameConstrain(gameConstrain), levelData(&levelData) {}

    GameConditionType GameConstrain;
    // The board puts its own registry here, so what it removes is gone here at once.
    std::shared_ptr<ArrowRegistry> Arrows = std::make_shared<ArrowRegistry>();

    const Varnholt::LevelData& LevelData() const { return *levelData; }
    void SetLevelData(const Varnholt::LevelData& level) { levelData = &level; }

    int TotalArrow() const { return totalArrow; }
    void SetTotalArrow(int count) { totalArrow = count; }
    void SetCompleteArrow(int count) { completeArrow = count; }
    bool AllArrowComplete() const { return completeArrow >= totalArrow; }

    // The registry's first arrows; warns when it is missing or empty.
    static std::vector<Ref<Arrow>> GetNElements(const ArrowRegistry* arrows, int count);
    std::vector<Ref<Arrow>> ElementForMagnet(int number) const { return GetNElements(Arrows.get(), number); }
    // The first arrow that can leave; empty when none can.
    Ref<Arrow> FindHintArrow() const;

private:
    const Varnholt::LevelData* levelData;
    int totalArrow = 0;
    int completeArrow = 0;
};

}  // namespace Varnholt
