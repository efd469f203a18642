/*
 * Finds the type of each level to be shown, and from the type the map data whose template becomes
 * the node. Init adds nodes and a click handler without clearing earlier ones, so it is to run
 * once for a panel.
 */
#include "game/menu/static_map_panel.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/active_session.h"
#include "game/flow/game_data.h"
#include "game/flow/menu_controller.h"
#include "game/level/level_database.h"
#include "game/menu/map_level_behavior.h"
#include "presentation/audio/audio_controller.h"

namespace Varnholt {
namespace {

// Past the end the board is drawn only when the level starts, so any level stands in for it.
LevelType TypeAt(const LevelDatabase& database, int index) {
    const LevelData* level = database.GetLevel(index);
    if (!level) level = database.GetRandomLevel();
    // Easy is the answer only when the random pick gives nothing either.
    return level ? level->Type : LevelType::Easy;
}

}  // namespace

void StaticMapPanel::Init() {
    playButton->onClick.Add(this, &StaticMapPanel::OnPlayButtonClicked);

    const LevelDatabase& database = *GameData::Data()->levelDatabase;
    const int current = ActiveSession::Current().DisplayLevelIndex();
    for (int i = 0; i < std::ssize(mapElementPositions); ++i) {
        const MapLevelData* look = database.GetMapLevelData(TypeAt(database, current + i));
        // A type without map data leaves its position empty, and the later nodes still get their
        // own levels.
        if (!look) continue;
        const Ref<SceneObject> node = Instantiate(look->Template(), mapElementPositions[i].Get());
        node->SetLocalPosition(Vec3(0));
        // The current index is also passed as the highest reached, so only the first node becomes
        // current. With current at 4 and three positions, the nodes read 5, 6 and 7, and the play
        // button reads LEVEL 5.
        node->GetComponent<MapLevelBehavior>()->Init(current + i, current);
    }
    playButtonText->SetText(fmt::format(BUTTON_TEXT, current + 1));
    levelTypeText->SetText(EnumName(TypeAt(database, current)));
}

void StaticMapPanel::OnPlayButtonClicked() {
    AudioController::PlayButtonSound();
    MenuController::StopTweensAndPlay();
}

}  // namespace Varnholt
