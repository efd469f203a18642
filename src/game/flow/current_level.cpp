// Reads the level number from the save.
#include "game/flow/current_level.h"

#include "game/flow/active_session.h"

namespace Varnholt {

void GetMirefellLevel::SetCurrenTLevel() {
    Level = ActiveSession::Current().DisplayLevelIndex() + 1;
}

}  // namespace Varnholt
