// The first thing a player sees: the title under a small puzzle that solves itself, and the progress bar.
#pragma once

#include "core/startup/loading_graphics.h"

namespace Varnholt {

Ref<LoadingGraphics> BuildLoadingScreen();

}  // namespace Varnholt
