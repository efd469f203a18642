// For tools: marks a static reset function. The game doesn't look for it, since shutdown resets every Static anyway.
#pragma once

#include "varnholt.h"

namespace Varnholt::Framework::Core {

struct StaticUnloadAttribute {};

}  // namespace Varnholt::Framework::Core
