// The platform of the running application: Device().files->Write(...), Device().urlOpener->Open(...).
#pragma once

#include "platform/platform.h"

namespace engine {

// Throws std::logic_error while no Application exists.
platform::Platform& Device();

}  // namespace engine
