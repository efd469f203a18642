// The 32-bit hash under which save objects, pools and named effects are filed. Save files hold these values, so the
// function can never change.
#pragma once

#include <cstdint>
#include <string_view>

#include "varnholt.h"

namespace Varnholt::Framework::Core {

// Hashes the UTF-16 code units of a UTF-8 name, up to the first zero.
std::int32_t NameHash(std::string_view name);

}  // namespace Varnholt::Framework::Core
