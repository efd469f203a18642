// The developer panel ("DevPanel" unfolds "DevNext", "DevPrevious", "DevWin" and "DevFail") and the touch dot.
#pragma once

#include "varnholt.h"

namespace Varnholt {

// Both show only when the settings ask for them.
void BuildDeveloperTools();

}  // namespace Varnholt
