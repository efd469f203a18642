#include "scenes/build_list.h"

#include "engine/scene/scenes.h"
#include "varnholt.h"

namespace Varnholt {

void StartGame() {
    Scenes::Register("Init", [] {});
    Scenes::Load(0);
}

}  // namespace Varnholt
