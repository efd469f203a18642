// Whether a scene can be loaded.
#pragma once

#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core::SceneUtils {

// Whether the build list has a scene of that name, in any case.
bool DoesSceneExist(std::string_view name);

}  // namespace Varnholt::Framework::Core::SceneUtils
