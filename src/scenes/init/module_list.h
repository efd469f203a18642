// The game's start-up modules with their settings.
#pragma once

#include "core/modules/project_init_settings.h"

namespace Varnholt {

ProjectInitSettings BuildModuleList();

}  // namespace Varnholt
