// The look of the popup that says the save could not be read whole.
#pragma once

#include "core/startup/damaged_save_notice.h"

namespace Varnholt {

Ref<DamagedSaveNotice> BuildDamagedSaveNotice(SceneObject& parent);

}  // namespace Varnholt
