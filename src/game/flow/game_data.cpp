// Holds the one GameData in use.
#include "game/flow/game_data.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace Varnholt {
namespace {

Static<GameData> data;

}  // namespace

const GameData* GameData::Data() {
    return data.Exists() ? &*data : nullptr;
}

const GameData* GameData::Required() {
    if (!Data()) {
        Log::Error(
            "Game data is missing. Add the Game Settings module to the module list, with its game data asset linked.");
    }
    return Data();
}

// Stores a copy, so later edits to this object reach Data only after another Init. The level
// database is a shared pointer, so both copies refer to the same one.
void GameData::Init() const {
    *data = *this;
}

}  // namespace Varnholt
