// Random identifiers.
#pragma once

#include <string>

#include "varnholt.h"

namespace Varnholt::Framework::Core::UniqueIDUtils {

// A version 4 UUID in lower case. It comes from the system, so no seed of the game makes two devices agree.
std::string GetUniqueID();

}  // namespace Varnholt::Framework::Core::UniqueIDUtils
