// A hard level's title is gold, between two flames.
#include "scenes/game/level_looks.h"

#include "game/level/level_database.h"
#include "game/level/level_file.h"
#include "scenes/kit/palette.h"
#include "scenes/menu/level_map.h"

namespace Varnholt {

std::shared_ptr<LevelDatabase> BuildLevelDatabase() {
    MapLevelData easy;
    easy.levelType = LevelType::Easy;
    easy.nodeTemplate = MapNodeTemplate(LevelType::Easy);

    // The easy entry sets just its type and node and keeps the defaults for the rest, while a hard
    // level also brings a label, an icon and two colours.
    MapLevelData hard;
    hard.levelType = LevelType::Hard;
    hard.nodeTemplate = MapNodeTemplate(LevelType::Hard);
    hard.lable = "Hard";
    hard.icon = Sprite("icons/flame");
    hard.iconColor = kit::kAlert;
    hard.textColor = kit::kGold;

    const auto database = std::make_shared<LevelDatabase>();
    database->levels = ReadGameLevels();
    database->mapLevelDatas = {easy, hard};
    // Init must follow both assignments, so that it finds the levels and their looks in place.
    database->Init();
    return database;
}

}  // namespace Varnholt
